/*
 * Checks how shop offers unlock, run out, come back and get listed, mostly by building offers from
 * short JSON snippets and reading their live values. A helper parses the snippet into a definition
 * that the fixture keeps, has the game's factory build a model on it and sets that model up. The
 * tests then move the chapter or the clock and read the model again, or restart and build it anew
 * under the same id, since an offer's state is looked up by id. The last two tests leave the
 * helper aside: one drives the stored purchases, the other compares the shop's own lists.
 */
#include "base/records/serialization.h"
#include "base/time/manual_clock.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/iap/i_iap_persistence.h"
#include "game/shop/iap/i_time_limited_offer_persistence.h"
#include "game/shop/iap/iap_savegame.h"
#include "game/shop/packages/generic_offer_model.h"
#include "playtest/run/runs.h"
#include "tests/game/game_fixture.h"

#include <deque>
#include <tuple>

namespace brackwold {
namespace {

class OfferModelsTest : public GameTest {
protected:
    /// An offer of the catalogue's shape, made live as the shop's factory makes it. Ids from 900 are the tests' own.
    GenericOfferModel& Offer(std::string_view fields, std::optional<int> id = std::nullopt) {
        // Without an id each call gets a fresh one, 900 and then 901, so no state carries over
        // between offers. A test that rebuilds an offer after a restart must pass the id itself,
        // or the second build would look up the state of 901.
        const int offerId = id.value_or(900 + static_cast<int>(_definitions.size()));
        // Doubled braces are the formatter's escape for single ones. The fields are pasted in
        // after a comma, so they must hold at least one JSON member and no outer braces.
        _definitions.push_back(ParseRecord<IapDefinitionData>(fmt::format(
            R"({{"id": {}, "androidStoreId": "test.{}", "iapType": "BundleOffer", {}}})", offerId, offerId, fields)));
        GenericOfferModel& model = Resolve<GenericOfferModel::Factory>().Create(_definitions.back());
        model.SetupInternal();
        return model;
    }
    bool Unlocked(std::string_view conditions) {
        return Offer(fmt::format(R"("unlockConditions": [{}])", conditions)).UnlockConditionReached().Value();
    }
    // Reads the stored state by id and not from the model, so it shows what a restart would find.
    ProgressionOfferState StateOf(const IIapPackageModel& offer) const {
        return Resolve<ITimeLimitedOfferPersistence>().GetStateProperty(offer.Definition().Id()).Value();
    }

private:
    // A deque, because adding at its end leaves references to earlier elements valid; a vector
    // could move definitions already handed to the factory.
    std::deque<IapDefinitionData> _definitions;
};

TEST_F(OfferModelsTest, ConditionsFoldInTheirOrderAndAHeroStartsAfresh) {
    SkipToChapter(*this, 1);
    // Meets the HeroUnlocked condition of the cases below, while chapter 1 fails ChapterUnlocked
    // 5.
    Resolve<IHeroFeatureModel>().GetHero(HeroId::DarkRanger).GrantLevel(1);
    Resolve<IIapPersistence>().AddPurchasedIap("brackwold.area.mines", {});
    // Order matters: a hero condition drops the result before it, so chapter then hero gives true,
    // while a chapter condition after a hero still has to hold, so hero then chapter gives false.
    // OfferIdsNotBought fails only once every listed offer is bought: 40 alone fails, but 40 with
    // the unbought 41 passes.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {R"({"type": "ChapterUnlocked", "value": 5})", false},
        {R"({"type": "ChapterUnlocked", "value": 5}, {"type": "HeroUnlocked", "value": 2})", true},
        {R"({"type": "HeroUnlocked", "value": 2}, {"type": "ChapterUnlocked", "value": 5})", false},
        {R"({"type": "AnyOfferIdBought", "list": []})", false},
        {R"({"type": "AnyOfferIdBought", "list": [40]})", true},
        {R"({"type": "OfferIdsNotBought", "list": [40, 41]})", true},
        {R"({"type": "OfferIdsNotBought", "list": [40]})", false},
        {R"({"type": "OfferNotBoughtToday"})", true},
        {R"({"type": "EndDate", "date": "01.01.2000"})", false},
        {R"({"type": "StartDate", "date": "01.01.2000"}, {"type": "MaxChapterUnlocked", "value": 3})", true},
        {R"({"type": "UserGroup", "userGroups": ["Nonspender"]})", false},
    };
    for (const auto& [conditions, unlocked] : cases)
        EXPECT_EQ(Unlocked(conditions), unlocked) << conditions;
}

TEST_F(OfferModelsTest, ATimedOfferRunsItsWindowOnceAndEndsWhileTheGameIsClosed) {
    constexpr std::string_view Timed = R"("timeLimited": true, "durationInSeconds": 3600, "productType": "Consumable",
                                          "unlockConditions": [{"type": "ChapterUnlocked", "value": 2}])";
    SkipToChapter(*this, 2);
    const GenericOfferModel& offer = Offer(Timed, 900);
    EXPECT_EQ(StateOf(offer), ProgressionOfferState::InProgress);
    EXPECT_TRUE(offer.Enabled().Value() && offer.AvailableForPurchase().Value());
    EXPECT_NEAR(offer.SecondsLeft().Value(), 3600, 1);
    Play("restart +50m");
    // 3600 seconds less the 50 minutes away (3000) leaves 600: the window runs on while the game
    // is closed, and setting the offer up again does not restart it.
    EXPECT_NEAR(Offer(Timed, 900).SecondsLeft().Value(), 600, 1) << "it resumes";
    Play("restart +20m");
    // 70 minutes have now passed since the start, ten more than the window. The unlock condition
    // still holds at chapter 2, yet the offer stays finished.
    const GenericOfferModel& later = Offer(Timed, 900);
    EXPECT_EQ(StateOf(later), ProgressionOfferState::Finished);
    EXPECT_FALSE(later.Enabled().Value() || later.AvailableForPurchase().Value());
    EXPECT_EQ(later.SecondsLeft().Value(), 0);
}

TEST_F(OfferModelsTest, AnOfferWithAnEndDateCountsToItsLocalMidnightAndEndsThere) {
    // Central European time: summer time begins on 28 March 2027.
    Play("zone +01:00 2027-03-28T01:00 2027-10-31T01:00");
    // The end is the midnight that begins the named day. From noon on 27 March to 29 March the
    // wall clock shows 36 hours, but the skipped hour leaves 35; counting in fixed days would be
    // an hour out.
    const std::tuple<const char*, const char*, double> cases[] = {
        {"2026-12-31T23:58+01:00", "01.01.2027", 120},
        {"2027-03-27T12:00+01:00", "29.03.2027", 35 * 3600},
        {"2027-02-28T12:00+01:00", "01.03.2027", 12 * 3600},
    };
    for (const auto& [now, end, seconds] : cases) {
        Play(fmt::format("clock {}", now));
        const GenericOfferModel& offer =
            Offer(fmt::format(R"("unlockConditions": [{{"type": "EndDate", "date": "{}"}}])", end));
        EXPECT_TRUE(offer.UnlockConditionReached().Value()) << now;
        EXPECT_NEAR(offer.SecondsLeft().Value(), seconds, 1) << now;
        // The wait lets the game run past the end, so that the model that was already live sees it
        // pass.
        Play(fmt::format("clock +{}s \n wait 1", seconds));
        EXPECT_FALSE(offer.UnlockConditionReached().Value()) << now;
    }
}

TEST_F(OfferModelsTest, ARediscoverableOfferStartsAgainOnlyOnItsChapters) {
    constexpr std::string_view Rediscoverable = R"("timeLimited": true, "durationInSeconds": 60,
        "unlockConditions": [{"type": "TimeLimitedRediscoverableEveryChapterUntilBought", "list": [5, 10]}])";
    SkipToChapter(*this, 5);
    EXPECT_EQ(StateOf(Offer(Rediscoverable, 900)), ProgressionOfferState::InProgress);
    Play("restart +2m");
    const GenericOfferModel& offer = Offer(Rediscoverable, 900);
    EXPECT_EQ(StateOf(offer), ProgressionOfferState::Finished) << "chapter 5 is one of its own";
    // The same model follows the chapters without a restart. Leaving chapter 5 only makes the
    // offer ready to return; reaching 10, the next on its list, starts it again.
    SkipToChapter(*this, 6);
    EXPECT_EQ(StateOf(offer), ProgressionOfferState::ReDiscoverable);
    EXPECT_FALSE(offer.UnlockConditionReached().Value());
    SkipToChapter(*this, 10);
    EXPECT_EQ(StateOf(offer), ProgressionOfferState::InProgress);
    EXPECT_TRUE(offer.AvailableForPurchase().Value());
}

TEST_F(OfferModelsTest, ABubbleIsNewUntilTheOfferIsVisited) {
    GenericOfferModel& marked = Offer(R"("showInitialBubbleNotification": true)");
    ASSERT_TRUE(marked.ShowNotification());
    EXPECT_TRUE(marked.ShowNotification()->Value());
    marked.Visit();
    // The second visit must add nothing: the stored count below stays at 1.
    marked.Visit();
    EXPECT_FALSE(marked.ShowNotification()->Value());
    EXPECT_EQ(Resolve<IIapPersistence>().VisitedBubbleNotifications().Count(), 1);
    marked.ClearVisitedNotification();
    EXPECT_TRUE(marked.ShowNotification()->Value());
    // No notification exists at all here, as opposed to one whose value is false: a bubble alone
    // does not ask for the initial mark.
    EXPECT_FALSE(Offer("\"hasBubble\": true").ShowNotification());
}

TEST_F(OfferModelsTest, AWebStoreDocumentCountsOnceAndNoAdsCanBeTakenBack) {
    auto& purchases = Resolve<IIapPersistence>();
    IapSavegame& stored = Resolve<IapSavegame>();
    // The whole units of plain decimal text count, up to the dearest offer's price (100); the rest is refused, and
    // said so once. A document counts once, whatever its value.
    const std::pair<const char*, int> values[] = {
        {"12.9", 12}, {"12.9", 0}, {"", 0},    {"a lot", 0}, {"1e12", 0}, {"-5", 0}, {"101", 0},        {"100", 100},
        {" 7 ", 7},   {"0x10", 0}, {"inf", 0}, {"nan", 0},   {"1.", 0},   {".5", 0}, {"99999999999", 0}};
    int expected = 0;
    int refused = 0;
    for (std::size_t document = 0; document < std::size(values); ++document) {
        const auto [value, units] = values[document];
        // The second entry reuses the id doc0, so its valid 12.9 adds nothing and, being a repeat
        // and not a refusal, is left out of the expected warnings.
        const bool again = document == 1;
        purchases.AddDeliveredWebPurchase(again ? "doc0" : fmt::format("doc{}", document), value);
        expected += units;
        refused += !again && units == 0 ? 1 : 0;
        EXPECT_EQ(stored.WebStoreValueSpent, expected) << value;
    }
    // Refused documents are remembered too: 15 entries with one repeat leave 14 ids, of which 11
    // were refused with a warning.
    EXPECT_EQ(stored.WebstoreClaimedPurchases.size(), std::size(values) - 1);
    EXPECT_EQ(static_cast<int>(TakeWarnings().size()), refused);
    // The sum stops at its top and never wraps.
    stored.WebStoreValueSpent = std::numeric_limits<int>::max() - 50;
    // Only 50 units of room are left, so adding 100 would overflow an int.
    purchases.AddDeliveredWebPurchase("doc-last", "100");
    EXPECT_EQ(stored.WebStoreValueSpent, std::numeric_limits<int>::max());

    purchases.EnableNoAdsTrial();
    EXPECT_EQ(purchases.NoAdsTrialState().Value(), NoAdsTrialState::WaitingForTrial) << "not offered yet";
    // The trial can start only after this step; the same call before it left the state waiting.
    purchases.AddNoAdsTrialToInbox();
    purchases.EnableNoAdsTrial();
    EXPECT_EQ(purchases.NoAdsTrialState().Value(), NoAdsTrialState::Running);
    purchases.AddPurchasedIap("brackwold.no_ads", {});
    purchases.EnableNoAds();
    EXPECT_EQ(purchases.NoAdsTrialState().Value(), NoAdsTrialState::Expired);
    // Taking no-ads back also removes its purchase, so the count for offer 26 returns to 0.
    purchases.ClearNoAds();
    EXPECT_FALSE(purchases.NoAdsEnabled().Value());
    EXPECT_EQ(purchases.GetPurchasedAmount(26).Value(), 0);
}

// Panels, bubbles and wheels take their offers from the shop's lists of offers: any model missing from them would
// never show its countdown, bubble or details. Only the battle pass's model is no such offer.
TEST_F(OfferModelsTest, TheShopListsEveryModelButTheBattlePassAsAnOffer) {
    const IShopModel& shop = Resolve<IShopModel>();
    std::vector<const IIapPackageModel*> expected;
    for (const IIapPackageModel* model : shop.AllIaps())
        if (model->Definition().IapType() != IapType::BattlePass)
            expected.push_back(model);
    // Makes sure the filter left something out; otherwise the comparisons below would not prove
    // that the battle pass is excluded.
    ASSERT_LT(expected.size(), shop.AllIaps().size()) << "the catalogue sells a battle pass";
    // Brings both kinds of list to the same base pointers, so equality means the very same models
    // in the same order, not merely equal ones.
    const auto asModels = [](const IShopModel::Offers& offers) {
        return std::vector<const IIapPackageModel*>(offers.begin(), offers.end());
    };
    EXPECT_EQ(asModels(shop.AllGenericOffers()), expected);
    for (const auto& [type, models] : shop.OffersByType()) {
        if (type != IapType::BattlePass)
            EXPECT_EQ(asModels(shop.GenericOffersOfType(type)),
                      std::vector<const IIapPackageModel*>(models.begin(), models.end()))
                << static_cast<int>(type);
    }
    EXPECT_TRUE(shop.GenericOffersOfType(IapType::BattlePass).empty());
    EXPECT_TRUE(shop.GenericOffersOfType(IapType::FactionEventPass).empty()) << "a kind without models";
    for (const IIapPackageModel* model : expected) {
        IGenericOfferModel* const* byStoreId = shop.GenericOffersByStoreId().Find(model->Definition().StoreId());
        // Find gives a pointer to the stored entry, null for an unknown store id, so it must be
        // checked before the next line dereferences it.
        ASSERT_TRUE(byStoreId) << model->Definition().StoreId();
        EXPECT_EQ(static_cast<const IIapPackageModel*>(*byStoreId), model);
    }
}

} // namespace
} // namespace brackwold
