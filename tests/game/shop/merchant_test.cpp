#include "base/time/date_only.h"
#include "game/shop/merchant/i_merchant_model.h"
#include "game/shop/merchant/i_merchant_persistence.h"
#include "game/shop/merchant/merchant_offer_model.h"
#include "tests/game/game_fixture.h"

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
    Restart(TimeSpan::FromDays(1));
    Play("wait 1");
    EXPECT_EQ(Stored().LastResetDate(MerchantOfferType::Daily).DayNumber(), first.DayNumber() + 1);
    EXPECT_FALSE(Stored().AdWatched(MerchantOfferType::Daily).Value());
    // The week turns only when a Monday was passed.
    const bool newWeek = first.Midnight().AddDays(1).Weekday() == DayOfWeek::Monday;
    EXPECT_EQ(Stored().AdWatched(MerchantOfferType::Weekly).Value(), !newWeek);
    EXPECT_EQ(Stored().MerchantOffersBought().Contains(94), false);
    EXPECT_EQ(Stored().MerchantOffersBought().Contains(99), !newWeek);

    Restart(TimeSpan::FromDays(32));
    Play("wait 1");
    EXPECT_EQ(Stored().MerchantOffersBought().Count(), 0);
    EXPECT_FALSE(Stored().AdWatched(MerchantOfferType::Monthly).Value());
    EXPECT_EQ(Stored().MerchantLoyaltyLevel().Value(), 3);
}

TEST_F(MerchantTest, TheCurrentSetIsChosenBeforeItsSubscribersHear) {
    auto& model = Resolve<IMerchantModel>();
    int seen = -1;
    auto subscription = model.CurrentType().Subscribe([&](MerchantOfferType type) {
        if (type == MerchantOfferType::Weekly)
            seen = static_cast<int>(model.CurrentIapPackageModels().Value().size());
    });
    model.SetOfferType(MerchantOfferType::Weekly);
    EXPECT_EQ(seen, 0);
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

} // namespace

} // namespace brackwold
