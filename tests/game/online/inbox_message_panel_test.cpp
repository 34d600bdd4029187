#include "base/format/format_text.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/online/inbox/i_inbox_model.h"
#include "game/services/purchases/iap_payout_provider.h"
#include "game/shop/iap/iap_savegame.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

class InboxMessagePanelTest : public GameTest {
protected:
    std::int64_t Gems() const { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(); }
    /// Claims the message of that headline through the model, as a tap on its claim button does, and waits for the
    /// answer.
    bool ClaimThroughTheModel(std::string_view headline) {
        const InboxEntries entries = Resolve<IInboxModel>().Messages().Value();
        const auto found = std::ranges::find_if(
            *entries, [&](const InboxEntry& entry) { return entry.Message.Headline.value_or("") == headline; });
        if (found == entries->end())
            throw PlaytestFailure(fmt::format("no message \"{}\"", headline));
        Task<bool> claim = Resolve<IInboxModel>().ClaimMessage(*found, TransactionSource::ItemSentToInbox, false);
        WaitUntil([&] { return claim.IsCompleted(); }, "the claim");
        return claim.Result();
    }
};

TEST_F(InboxMessagePanelTest, AWebPurchaseIsDeliveredOnceItsClaimHasPaid) {
    Play("chapter 5 \n wait 3 \n inbox personal 0 {\"type\":350,\"content\":\"web-7\",\"webOrderValue\":\"9\","
         "\"items\":[{\"Id\":29,\"Amount\":40}]} \n wait 2 \n tap inboxButton \n tap Your purchase has arrived \n "
         "until claimButton");
    const std::int64_t before = Gems();
    const IapSavegame& iap = Resolve<IapSavegame>();
    EXPECT_TRUE(iap.WebstoreClaimedPurchases.empty());
    Play("tap claimButton \n wait 3");
    EXPECT_EQ(Gems(), before + 40);
    EXPECT_EQ(iap.WebstoreClaimedPurchases, std::vector<std::string>{"web-7"});
    EXPECT_EQ(iap.WebStoreValueSpent, 9);
}

TEST_F(InboxMessagePanelTest, AClaimTakesBackNegativeAmountsAndDeliversTheNamedPurchasesAgain) {
    Play("chapter 5 \n wait 3 \n inbox personal 0 {\"type\":200,\"headline\":\"Correction\","
         "\"items\":[{\"Id\":29,\"Amount\":-30},{\"Id\":0,\"Amount\":10}],\"iapId\":1} \n inbox personal 0 "
         "{\"type\":200,\"headline\":"
         "\"Unknown offer\",\"items\":[{\"Id\":29,\"Amount\":1}],\"iapId\":9999} \n wait 2");
    // The pouch of gems is paid once more, without the first-time bonus of its first delivery.
    std::int64_t pouch = 0;
    for (const ItemDto& item : Resolve<IIapPayoutProvider>().GetRedeliveredPayout("brackwold.gems.pouch"))
        pouch += item.Amount;
    ASSERT_GT(pouch, 0);
    std::int64_t withBonus = 0;
    for (const ItemDto& item : Resolve<IIapPayoutProvider>().GetPayout("brackwold.gems.pouch"))
        withBonus += item.Amount;
    ASSERT_GT(withBonus, pouch);
    Resolve<ICurrenciesPersistence>().SetAmount(50, CurrencyType::Gems);
    Play("tap inboxButton \n tap Correction \n until claimButton \n tap claimButton \n wait 3");
    const std::int64_t afterCorrection = Gems();
    EXPECT_EQ(afterCorrection, 50 - 30 + pouch);

    // An offer that the catalogue does not know is passed over; the rest is paid.
    EXPECT_TRUE(ClaimThroughTheModel("Unknown offer"));
    EXPECT_EQ(Gems(), afterCorrection + 1);
}

// A message that only takes back, as coins given by mistake, is claimed as any other: it takes what it says, as far as
// the player holds it and never below nothing, and once.
TEST_F(InboxMessagePanelTest, AMessageThatOnlyTakesBackTakesItOnceAndNeverBelowNothing) {
    Play("chapter 5 \n wait 3 \n inbox personal 0 {\"type\":200,\"headline\":\"Taken back\","
         "\"items\":[{\"Id\":29,\"Amount\":-50}]} \n wait 2");
    Resolve<ICurrenciesPersistence>().SetAmount(20, CurrencyType::Gems);
    Play("tap inboxButton \n tap Taken back \n until claimButton \n expect-no deleteButton \n tap claimButton \n wait "
         "3");
    EXPECT_EQ(Gems(), 0);
    Play("expect-no claimButton");
    // Claimed again, as by a second tap that got through, it takes nothing more.
    Resolve<ICurrenciesPersistence>().SetAmount(20, CurrencyType::Gems);
    ClaimThroughTheModel("Taken back");
    Play("wait 2");
    EXPECT_EQ(Gems(), 20);
}

TEST_F(InboxMessagePanelTest, SystemMessagesNameTheirBoardAndTheDaysSinceATakeOver) {
    Play("chapter 5 \n wait 3");
    const std::int64_t threeDaysAgo =
        (Resolve<ITimeProvider>().UtcNow() - TimeSpan::FromDays(3.5)).ToUnixTimeMilliseconds();
    Play(FormatText("inbox personal 0 {{\"type\":400,\"subType\":11,\"headline\":\"New leader\",\"content\":\"{0}\"}}",
                    threeDaysAgo) +
         "\n inbox personal 0 "
         "{\"type\":400,\"subType\":41,\"content\":\"{\\\"Chapter\\\":4,\\\"Mode\\\":\\\"Hard\\\"}\"}"
         "\n wait 2 \n tap inboxButton \n tap A silver medal! \n expect second on the board of Chapter 4 Hard \n tap "
         "dialog/closeButton"
         "\n wait 1 \n tap Your guild has a new leader. \n expect took over the leadership 3 days ago");
}

// A notice of a kick stays once the account that sent it is gone, naming no one, as a board's row without a name does.
TEST_F(InboxMessagePanelTest, AKickByAnAccountThatIsGoneNamesNoOne) {
    Play("chapter 5 \n wait 3 \n inbox personal 0 {\"type\":400,\"subType\":10,\"content\":\"Wolves\","
         "\"sender\":{\"userId\":\"\",\"name\":\"\"}} \n wait 2 \n tap inboxButton \n "
         "expect Anonymous removed you from the guild.");
}

TEST_F(InboxMessagePanelTest, ATakeOverOfYesterdayIsOneDayAgo) {
    Play("chapter 5 \n wait 3");
    const std::int64_t yesterday =
        (Resolve<ITimeProvider>().UtcNow() - TimeSpan::FromDays(1.5)).ToUnixTimeMilliseconds();
    Play(FormatText("inbox personal 0 {{\"type\":400,\"subType\":11,\"content\":\"{0}\"}}", yesterday) +
         "\n wait 2 \n tap inboxButton \n tap Your guild has a new leader. \n expect days, so a member took over the "
         "leadership 1 day ago.");
}

TEST_F(InboxMessagePanelTest, ATakeOverStampedAheadOfTheDeviceClockHappenedToday) {
    Play("chapter 5 \n wait 3");
    const std::int64_t ahead = (Resolve<ITimeProvider>().UtcNow() + TimeSpan::FromDays(2)).ToUnixTimeMilliseconds();
    Play(FormatText("inbox personal 0 {{\"type\":400,\"subType\":11,\"content\":\"{0}\"}}", ahead) +
         "\n wait 2 \n tap inboxButton \n tap Your guild has a new leader. \n expect took over the leadership 0 days "
         "ago");
}

} // namespace

} // namespace brackwold
