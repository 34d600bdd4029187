#include "base/time/date_only.h"
#include "game/economy/i_transaction_processor.h"
#include "game/shop/merchant/i_merchant_ad_model.h"
#include "game/shop/merchant/i_merchant_model.h"
#include "game/shop/merchant/i_merchant_persistence.h"
#include "game/shop/merchant/merchant_offer_model.h"
#include "tests/game/game_fixture.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

class MerchantTest : public GameTest {
protected:
    IMerchantPersistence& Stored() const { return Resolve<IMerchantPersistence>(); }
    void BuyOneOfEach() const {
        Stored().AddMerchantOfferBought(MerchantOfferType::Daily, 94);
        Stored().AddMerchantOfferBought(MerchantOfferType::Weekly, 99);
        Stored().AddMerchantOfferBought(MerchantOfferType::Monthly, 105);
        Stored().SetAdWatched(MerchantOfferType::Daily);
        Stored().SetAdWatched(MerchantOfferType::Weekly);
        Stored().SetAdWatched(MerchantOfferType::Monthly);
    }
};

TEST_F(MerchantTest, EachSetRestocksAtTheStartOfItsOwnPeriodAndLoyaltyStays) {
    // A new savegame stamps today into all three sets at once.
    Play("wait 1");
    const DateOnly first = Stored().LastResetDate(MerchantOfferType::Daily);
    EXPECT_GT(first.DayNumber(), 0);
    EXPECT_EQ(Stored().LastResetDate(MerchantOfferType::Monthly), first);

    BuyOneOfEach();
    EXPECT_EQ(Stored().MerchantLoyaltyLevel().Value(), 3);
    // Day after day the daily set restocks; the weekly one waits for a Monday, and then for the next.
    DateOnly day = first;
    bool monthlyWatched = true;
    int bought = 3;
    for (int mondays = 0; mondays < 2; day = DateOnly::FromDayNumber(day.DayNumber() + 1)) {
        Stored().AddMerchantOfferBought(MerchantOfferType::Daily, 94);
        Stored().SetAdWatched(MerchantOfferType::Daily);
        ++bought;
        if (day.Weekday() == DayOfWeek::Monday) {
            Stored().AddMerchantOfferBought(MerchantOfferType::Weekly, 99);
            Stored().SetAdWatched(MerchantOfferType::Weekly);
            ++bought;
        }
        Restart(TimeSpan::FromDays(1));
        Play("wait 1");
        const DateOnly next = DateOnly::FromDayNumber(day.DayNumber() + 1);
        const bool newWeek = next.Weekday() == DayOfWeek::Monday;
        monthlyWatched = monthlyWatched && next.Day() != 1;
        mondays += newWeek ? 1 : 0;
        SCOPED_TRACE(fmt::format("day {}", next.DayNumber() - first.DayNumber()));
        EXPECT_EQ(Stored().LastResetDate(MerchantOfferType::Daily), next);
        EXPECT_FALSE(Stored().AdWatched(MerchantOfferType::Daily).Value());
        EXPECT_FALSE(Stored().MerchantOffersBought().Contains(94));
        EXPECT_EQ(Stored().AdWatched(MerchantOfferType::Weekly).Value(), !newWeek);
        EXPECT_EQ(Stored().MerchantOffersBought().Contains(99), !newWeek);
        EXPECT_EQ(Stored().AdWatched(MerchantOfferType::Monthly).Value(), monthlyWatched);
    }

    Restart(TimeSpan::FromDays(32));
    Play("wait 1");
    EXPECT_EQ(Stored().MerchantOffersBought().Count(), 0);
    EXPECT_FALSE(Stored().AdWatched(MerchantOfferType::Monthly).Value());
    EXPECT_EQ(Stored().MerchantLoyaltyLevel().Value(), bought);
}

TEST_F(MerchantTest, TheCurrentSetIsChosenBeforeItsSubscribersHear) {
    auto& model = Resolve<IMerchantModel>();
    std::vector<MerchantOfferType> seen;
    auto subscription = model.CurrentType().Subscribe([&](MerchantOfferType type) {
        if (type == MerchantOfferType::Weekly)
            for (const IMerchantOfferModel* offer : model.CurrentIapPackageModels().Value())
                seen.push_back(offer->MerchantOfferType());
    });
    model.SetOfferType(MerchantOfferType::Weekly);
    EXPECT_FALSE(seen.empty());
    EXPECT_EQ(std::ranges::count(seen, MerchantOfferType::Weekly), std::ssize(seen));
    subscription.Dispose();
}

TEST(MerchantOfferModelTest, ASetFollowsFromTheCatalogueId) {
    const std::pair<int, std::optional<MerchantOfferType>> cases[] = {{93, std::nullopt},
                                                                      {94, MerchantOfferType::Daily},
                                                                      {181, MerchantOfferType::Daily},
                                                                      {99, MerchantOfferType::Weekly},
                                                                      {104, MerchantOfferType::Weekly},
                                                                      {110, std::nullopt},
                                                                      {178, MerchantOfferType::Monthly},
                                                                      {175, std::nullopt},
                                                                      {182, std::nullopt}};
    for (const auto& [id, type] : cases)
        EXPECT_EQ(MerchantOfferModel::TypeOfId(id), type) << id;
}

// Each set's free reward is its own: taken on one tab, it is paid once with that set's placement and leaves the other
// sets' rewards, and the dots, to the other tabs; the main screen's badge lasts while any is left.
TEST_F(MerchantTest, EachSetsFreeRewardIsTakenOnceAPeriodWithItsOwnPlacement) {
    Play("chapter 12\nwait 1");
    auto& free = Resolve<IMerchantAdModel>();
    std::vector<AdPlacement> placements;
    auto subscription =
        Resolve<ITransactionProcessor>().OnTransactionCompleted().Subscribe([&](const TransactionData& done) {
            if (done.AdPlacement)
                placements.push_back(*done.AdPlacement);
        });
    Play("tap merchantButton\nexpect-no leftButton/badge\nuntil centerButton/badge\n"
         "tap centerButton\nuntil leftButton/badge\nexpect-no centerButton/badge\n"
         "tap adOffer/packageView/adButton\nuntil AdCard\nuntil-gone AdCard\nwait 1\n"
         "until adOffer/packageView/checkMark\nholds Gems 40");
    EXPECT_EQ(placements, std::vector{AdPlacement::WeeklyMerchant});
    EXPECT_TRUE(free.AdWatched().Value());
    EXPECT_FALSE(free.IsWeeklyAdAvailable().Value());
    EXPECT_TRUE(free.IsDailyAdAvailable().Value() && free.IsMonthlyAdAvailable().Value());
    free.GiveFreeReward();
    EXPECT_EQ(TakeErrors().size(), 1U) << "a second reward in the period is refused";
    EXPECT_EQ(placements.size(), 1U);

    Play("tap leftButton\nexpect-no adOffer/packageView/checkMark\ntap adOffer/packageView/adButton\n"
         "until AdCard\nuntil-gone AdCard\nwait 1\ntap rightButton\ntap adOffer/packageView/adButton\n"
         "until AdCard\nuntil-gone AdCard\nwait 1");
    EXPECT_EQ(placements,
              (std::vector{AdPlacement::WeeklyMerchant, AdPlacement::DailyMerchant, AdPlacement::MonthlyMerchant}));
    EXPECT_FALSE(free.IsAnyAdAvailable().Value());
    subscription.Dispose();
}

// A tile shows the items of its own offer only: a slot that the set on show leaves empty must not keep what the
// previous set showed there. The second weekly deal pays 500 dust as its third item; the second daily deal pays two.
TEST_F(MerchantTest, ATileHidesTheSlotsThatItsOfferLeavesEmpty) {
    Play("chapter 12\nwait 1\ntap merchantButton\ntap centerButton\nwait 1\nexpect x500\n"
         "tap leftButton\nwait 1\nexpect-no x500");
}

// A deal bought before its set restocks and paid after counts for the day it was bought on: the new day's deal stays
// for sale, also after a tap on it that the store holds back while the first payment waits, and sells as any other.
TEST_F(MerchantTest, ADealPaidAfterItsSetRestockedLeavesTheNewDaysDealForSale) {
    constexpr int DailyCoins = 94;
    const std::string takeChest = "until chest_panel\ntap tapToContinueButton\nwait 2\ntap tapToContinueButton\n"
                                  "until-gone chest_panel\n";
    Play("notification-switch DailyRewardsRefreshed off\nchapter 12\nwait 1\ntap merchantButton\n"
         "until offer1/buyButton\nstore deferred\ntap offer1/buyButton\nwait 1\nclock +1d\nwait 2\n"
         "tap offer1/buyButton\nwait 1\nexpect-no payButton\nstore settle\n" +
         takeChest + "bought brackwold.merchant.daily.coins 1\nexpect-no offer1/checkMark");
    EXPECT_FALSE(Stored().MerchantOffersBought().Contains(DailyCoins));
    EXPECT_EQ(Stored().MerchantLoyaltyLevel().Value(), 1) << "it is a merchant purchase all the same";

    Play("tap offer1/buyButton\ntap payButton\nuntil-gone payButton\n" + takeChest + "until offer1/checkMark");
    EXPECT_TRUE(Stored().MerchantOffersBought().Contains(DailyCoins));
    EXPECT_EQ(Stored().MerchantLoyaltyLevel().Value(), 2);
}

// A bonus claims once, and only once its points are reached; it is recorded before it pays, and a level never falls.
TEST_F(MerchantTest, ALoyaltyBonusIsClaimedOnceWhenReached) {
    Play("chapter 12\nwait 1\ntap merchantButton\nwait 1\ntap bonus1/root/info\nwait 1\nholds Gems 0");
    Stored().AddMerchantOfferBought(MerchantOfferType::Daily, 94);
    Play("until bonus1/root/glow\ntap bonus1/root/card\nwait 1\nholds Gems 100\nuntil bonus1/root/card/check\n"
         "expect-no bonus1/root/glow\ntap bonus1/root/info\nwait 1\nholds Gems 100");
    EXPECT_EQ(Stored().MerchantLoyaltyLoyaltyCollected().Count(), 1);
    Restart(TimeSpan::FromDays(40));
    Play("wait 1");
    EXPECT_EQ(Stored().MerchantLoyaltyLevel().Value(), 1);
}

} // namespace

} // namespace brackwold
