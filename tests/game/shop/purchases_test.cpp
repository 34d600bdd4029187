/*
 * Plays purchases from the store's sheet to the savegame and checks that each payment is granted
 * once, or not at all where it should not be. The tests start a purchase through the service,
 * answer the sheet with played steps, and then compare gems, purchase counts and what the store
 * still holds open. Faults are made by locking a file, either the store's account or the backend's
 * database, and by crashes, restarts and reinstalls. Gems are compared with the amount held at the
 * start, so the order of the purchases within a test matters: the pouch pays 160 the first time
 * and 80 after that.
 */
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/backend_messages.h"
#include "backend/protocol/purchase_messages.h"
#include "base/files/memory_file_system.h"
#include "base/records/serialization.h"
#include "engine/canvas/image.h"
#include "engine/device/local_store.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/localisation/script_localization.h"
#include "game/meta/quests/i_quest_model.h"
#include "game/meta/quests/i_quest_type_model.h"
#include "game/meta/quests/i_quests_pool_model.h"
#include "game/meta/quests/quest_config.h"
#include "game/meta/quests/quest_savegame.h"
#include "game/online/cloud/cloud_sdk_service.h"
#include "game/services/ads/i_no_ads_model.h"
#include "game/services/purchases/i_iap_service.h"
#include "game/services/purchases/iap_purchase_processor.h"
#include "game/services/purchases/store_listener.h"
#include "game/shop/iap/i_iap_persistence.h"
#include "game/shop/iap/i_user_iap_group_info_provider.h"
#include "game/ui/messages/i_toaster_message_model.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

// The same product under its two names: the store id starts the purchase, and the number looks up
// how often it was bought.
constexpr const char* Pouch = "brackwold.gems.pouch";
constexpr int PouchId = 1;
constexpr int NoAdsId = 26;

class PurchasesTest : public GameTest {
protected:
    /// Starts a purchase as a tile would, and lets the store answer.
    void Buy(const char* storeId, std::string_view then = "tap payButton") {
        Resolve<IIapService>().InitiatePurchase(storeId);
        // The given steps answer the store before the wait. Where the store was told its answer
        // beforehand, callers pass steps that tap nothing.
        Play(std::string(then) + "\n wait 1");
    }
    std::int64_t Gems() const { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(); }
    int Bought(int id) const { return Resolve<IIapPersistence>().GetPurchasedAmount(id).Value(); }
    /// What the store's account holds unconfirmed.
    std::size_t OpenAtTheStore() const {
        // A missing account file counts as nothing open.
        const std::optional<std::string> account = Files().Read(LocalStore::AccountFile, 1 << 20);
        return account ? ParseRecord<LocalStoreAccount>(*account).Open.size() : 0;
    }
    /// Shows the receipt to the backend from another account first, where a consumable then counts.
    void ShowReceiptElsewhere(const StoreProduct& product) {
        BackendServer& server = Resolve<CloudSdkService>().Server();
        const std::string token = server.SignIn({"device", std::string(64, 'e')}).Token;
        const std::string content =
            Serialize(VerifyReceiptRequest{product.Receipt, product.TransactionId, product.Definition.StoreId});
        // The receipt is shown in both environments, so the test need not know which one the
        // game's own check names.
        for (const char* environment : {"development", "production"})
            server.Call(BackendFunctions::VerifyReceiptFunc,
                        Serialize(BackendRequest{1, environment, "editor", content}), token);
    }
};

TEST_F(PurchasesTest, AGemPackagePaysItsFirstTimeBonusOnce) {
    const std::int64_t before = Gems();
    Buy(Pouch, "tap cancelButton");
    EXPECT_EQ(Gems(), before);
    Buy(Pouch);
    EXPECT_EQ(Gems(), before + 160);
    Buy(Pouch);
    // The second purchase adds only 80, which makes 240 in all. The count of 2 below shows that
    // the cancelled attempt was not counted and did not use up the bonus.
    EXPECT_EQ(Gems(), before + 240);
    EXPECT_EQ(Bought(PouchId), 2);
    EXPECT_EQ(Resolve<IUserIapGroupInfoProvider>().UserGroup().Value(), IapUserGroupType::LowLtv);
    Play("restart \n wait 1");
    EXPECT_EQ(Gems(), before + 240) << "each purchase was confirmed";
}

TEST_F(PurchasesTest, WhatIsNotPaidGrantsNothingAndADeferredPaymentIsGrantedOnceSettled) {
    const std::int64_t before = Gems();
    const std::pair<const char*, const char*> answers[] = {{"declined", "wait 0"},
                                                           {"unavailable", "expect-error Purchase failed"},
                                                           {"error", "expect-error Purchase failed"},
                                                           {"deferred", "wait 0"}};
    // The first three answers end without a payment. The deferred one comes last and stays pending
    // until the store settles it below.
    for (const auto& [answer, then] : answers) {
        Play(std::string("store ") + answer);
        Buy(Pouch, then);
    }
    TakeErrors();
    Play("restart \n wait 1");
    // Compared after a restart, so a start alone must not pay out the deferred purchase either.
    EXPECT_EQ(Gems(), before);
    Play("store settle \n wait 1");
    // The full 160 shows that the three failed attempts left the first-time bonus untouched.
    EXPECT_EQ(Gems(), before + 160);
    Play("restart \n wait 1");
    EXPECT_EQ(Gems(), before + 160);
    EXPECT_EQ(Bought(PouchId), 1);
}

TEST_F(PurchasesTest, APurchaseIsGrantedOnceWhateverEndsTheGameOnItsWay) {
    const std::int64_t before = Gems();
    // The store cannot close it: it comes again at the next start, and is only confirmed.
    Resolve<IIapService>().InitiatePurchase(Pouch);
    Play("tap payButton");
    // Locked after the payment was tapped and before time passes, so the store has the purchase on
    // file but cannot write that it is closed.
    Phone().Files.MakeUnwritable(LocalStore::AccountFile);
    Play("wait 1");
    Phone().Files.MakeWritable(LocalStore::AccountFile);
    Play("restart \n wait 1");
    EXPECT_EQ(Gems(), before + 160);

    Resolve<IIapService>().InitiatePurchase(Pouch);
    // Here the crash comes straight after the payment. The purchase adds 80 to the 160 from
    // before, and the second restart adds nothing.
    Play("tap payButton \n crash \n wait 1 \n restart \n wait 1");
    EXPECT_EQ(Gems(), before + 240);
    EXPECT_EQ(Bought(PouchId), 2);
}

TEST_F(PurchasesTest, NoAdsComesBackWithARestoreAfterAReinstallAndOnlyOnce) {
    Buy("brackwold.no_ads");
    EXPECT_TRUE(Resolve<INoAdsModel>().NoAdsActive().Value());
    Play("reinstall");
    EXPECT_FALSE(Resolve<INoAdsModel>().NoAdsActive().Value());
    // The first round brings the product back to the fresh savegame; the second must find it there
    // and leave the count at 1.
    for (int restore = 0; restore < 2; ++restore) {
        Resolve<IIapService>().RestoreTransactions();
        Play("wait 1");
        EXPECT_TRUE(Resolve<INoAdsModel>().NoAdsActive().Value());
        EXPECT_EQ(Bought(NoAdsId), 1);
    }
    // The spent value is also that of a single purchase after two restores.
    EXPECT_EQ(Resolve<IIapPersistence>().EurValueSpent().Value(), 5);
}

TEST_F(PurchasesTest, TheStoresSheetPicturesEachProductAndNeverTheOneBefore) {
    Play("chapter 5 \n restart \n wait 2");
    const auto picture = [this](const char* storeId) {
        Resolve<IIapService>().InitiatePurchase(storeId);
        Play("until payButton");
        const Image& image = *Find("StoreSheet/picture")->Get<Image>();
        // A hidden picture reads as empty, so a sprite name left from the product before cannot
        // pass for one on show.
        const std::string shown = image.GetNode().IsActive() ? image.SpriteName().Name : "";
        // The sheet must be gone before the next call, or its wait for the pay button would end on
        // the old sheet.
        Play("tap cancelButton \n until-gone payButton");
        return shown;
    };
    EXPECT_EQ(picture("brackwold.no_ads"), "items/no_ads");
    // Hero shards have no art of their own: the sheet shows what they pay.
    EXPECT_EQ(picture("brackwold.hero_shards.small"), "items/shard_random");
}

TEST_F(PurchasesTest, ATrialDayEndsWithTheFirstServerTimeAfterIt) {
    Resolve<IIapPersistence>().AddNoAdsTrialToInbox();
    Resolve<IIapPersistence>().EnableNoAdsTrial();
    EXPECT_TRUE(Resolve<INoAdsModel>().NoAdsActive().Value());
    EXPECT_NEAR(Resolve<INoAdsModel>().NoAdsTrialSecondsLeft().Value(), 24 * 3600, 60);
    // 23 hours leave about one hour of the trial; the 2 hours added below make 25, past its 24.
    Play("restart +23h \n wait 2");
    EXPECT_TRUE(Resolve<INoAdsModel>().NoAdsActive().Value());
    Play("restart +2h \n wait 2");
    EXPECT_FALSE(Resolve<INoAdsModel>().NoAdsActive().Value());
    EXPECT_EQ(Resolve<INoAdsModel>().TrialState().Value(), NoAdsTrialState::Expired);
}

TEST_F(PurchasesTest, AReceiptThatTheStoreDidNotSignGrantsNothingAndSaysSo) {
    const std::int64_t before = Gems();
    std::vector<StorePurchaseFailureReason> failures;
    Disposable heard = Resolve<IIapService>().OnPurchaseFailed().Subscribe(
        [&failures](const PurchaseFailedDto& failure) { failures.push_back(failure.Reason); });
    StoreProduct forged{{Pouch, StoreProductKind::Consumable}, "0.99 €", "forged-1", "e30=.AAAA", false};
    // Handed straight to the listener, past the store's sheet, with the same transaction id in the
    // product and in the purchase.
    Resolve<StoreListener>().ProcessPurchase(forged, {{"forged-1", Pouch, StorePurchaseState::Purchased}});
    Play("expect-error was refused \n wait 1 \n expect could not be verified");
    EXPECT_EQ(Gems(), before);
    EXPECT_EQ(TakeErrors().size(), 1u);
    // A tile that waits with a spinner for the purchase's end hears it.
    EXPECT_EQ(failures, std::vector{StorePurchaseFailureReason::SignatureInvalid});
    heard.Dispose();
}

TEST_F(PurchasesTest, AReceiptRefusedForGoodIsClosedAtTheStoreAndTheRefusalToldOnce) {
    const std::int64_t before = Gems();
    // The other account shows the receipt as soon as the purchase is announced as pending, so the
    // backend has already counted it when it refuses the game's own check.
    Disposable elsewhere = Resolve<StoreListener>().OnPurchasePending().Subscribe(
        [this](const PendingPurchaseEvent& pending) { ShowReceiptElsewhere(pending.Product); });
    Resolve<IIapService>().InitiatePurchase(Pouch);
    Play("tap payButton \n expect-error was refused \n wait 1 \n expect could not be verified");
    elsewhere.Dispose();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Gems(), before);
    // A final refusal closes the purchase although nothing was granted, unlike an outage, which
    // leaves it open.
    EXPECT_EQ(OpenAtTheStore(), 0u);
    // Closed, it is not delivered again: a refusal would log its error once more.
    Play("restart \n wait 2");
    EXPECT_EQ(Gems(), before);
    EXPECT_EQ(Bought(PouchId), 0);
}

TEST_F(PurchasesTest, APurchaseWaitsUnconfirmedWhileTheBackendCannotCheckItsReceipt) {
    const std::int64_t before = Gems();
    Play("wait 2");
    std::vector<std::string> toasts;
    const Disposable listening = Resolve<IToasterMessageModel>().OnShow().Subscribe(
        [&](const ToasterMessageData& toast) { toasts.push_back(toast.Message); });
    // The backend cannot write its own files, as on a full disk: each check is answered Unavailable, as in an outage
    // and with no fault of the game's, and none is a refusal.
    Phone().Files.MakeUnwritable(CloudSdkService::DatabaseFile);
    Resolve<IIapService>().InitiatePurchase(Pouch);
    Tap("payButton");
    // Long enough for the first check and two retries to fail, with two seconds to spare; the
    // single toast counted below has to hold over all of them.
    Wait(2 * IapPurchaseProcessor::RetrySeconds + 2);
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_EQ(Gems(), before);
    EXPECT_EQ(OpenAtTheStore(), 1u);
    // The player, who paid, is told once through all the checks that fail why nothing has come yet.
    EXPECT_EQ(std::ranges::count(toasts, ScriptLocalization::purchase_waits_for_server()), 1);
    Phone().Files.MakeWritable(CloudSdkService::DatabaseFile);
    // The next retry comes within one interval of the database being writable again, so the grant
    // needs neither a restart nor a new purchase.
    Wait(IapPurchaseProcessor::RetrySeconds + 1);
    EXPECT_EQ(Gems(), before + 160);
    EXPECT_EQ(OpenAtTheStore(), 0u);
    Play("restart \n wait 2");
    EXPECT_EQ(Gems(), before + 160);
    EXPECT_EQ(Bought(PouchId), 1);
}

// Gems have a source now, so the week's quests may ask for a purchase and for gems spent. Only what was paid counts,
// and only gems that went: not a product that the store says is owned already, which the game takes back.
TEST_F(PurchasesTest, APaidPurchaseAndTheGemsSpentInTheShopCountForTheirQuests) {
    // Bought before the reinstall, so that the store's account owns the product while the new
    // savegame does not know it.
    Buy("brackwold.no_ads");
    // Quests that the chapter does not reach yet would be drawn again.
    Play("reinstall \n chapter 5 \n currency Gems 60 \n wait 2");
    const std::vector<QuestData>& weekly = Resolve<QuestConfig>().Set(QuestType::Weekly).Quests;
    std::vector<QuestSavegame> batch;
    // The order sets the indexes used below: progress(0) is the purchase quest and progress(1) the
    // one for gems spent.
    for (const QuestGoalType goal : {QuestGoalType::MakePurchaseXTimes, QuestGoalType::SpendXGems}) {
        const auto quest = std::ranges::find(weekly, goal, &QuestData::GoalType);
        ASSERT_NE(quest, weekly.end()) << "the week has no quest " << fmt::format("{}", goal);
        batch.push_back({quest->Id, 5, 0});
    }
    // Replaces the quests that were drawn for the week. The restart then lets the quest models
    // start from this batch.
    std::swap(Resolve<QuestFeatureSavegame>().Weekly.Quests, batch);
    Play("restart \n wait 2");
    const auto progress = [this](std::size_t quest) {
        return Resolve<IQuestsPoolModel>().QuestsOf(QuestType::Weekly).Quests().at(quest)->Progress().Value();
    };

    Play("tap shopButton \n tap smallCoins/buyButton \n tap mainButton \n wait 1");
    // The 60 gems given above are exactly spent, so the holding falls to 0 and the quest shows 60.
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(progress(1), 60);

    Buy("brackwold.no_ads");
    EXPECT_TRUE(Resolve<INoAdsModel>().NoAdsActive().Value());
    EXPECT_EQ(Bought(NoAdsId), 1);
    // The attempt does bring no-ads back, with a count of 1, yet it must not move the quest, as
    // nothing was paid.
    EXPECT_EQ(progress(0), 0) << "no-ads was owned already";

    Buy(Pouch, "tap cancelButton");
    Play("store declined");
    Buy(Pouch, "wait 0");
    // Neither the cancelled nor the declined attempt counts; the paid one that follows moves the
    // quest to 1.
    EXPECT_EQ(progress(0), 0);
    Buy(Pouch);
    EXPECT_EQ(progress(0), 1);
    // From 0 gems the pouch pays 160, bonus included, since this savegame has not bought it
    // before.
    EXPECT_EQ(Gems(), 160);
    EXPECT_EQ(progress(1), 60) << "gems bought are no gems spent";
}

} // namespace
} // namespace brackwold
