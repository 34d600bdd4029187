/*
 * Buys the shop's rotating hero offer by tapping through the screens, then checks the hero it sold
 * and the hero it turns to next. The offer is looked up again for each check, while the first hero
 * is kept by reference, so the two can be compared after the purchase.
 */
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/shop/packages/i_rotating_hero_iap_package_model.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

class RotatingHeroOfferTest : public GameTest {
protected:
    IRotatingHeroIapPackageModel& Offer() const {
        // The cast to a reference throws std::bad_cast if the first offer of this type is of
        // another class, which fails the test at once.
        return dynamic_cast<IRotatingHeroIapPackageModel&>(
            *Resolve<IShopModel>().OffersByType().GetValue(IapType::RotatingHeroOffer).front());
    }
};

TEST_F(RotatingHeroOfferTest, TheTileSellsTheHeroOfTheDayAtItsLevelAndMovesOnToAnother) {
    // The restart brings the recurring offer popup first.
    Play("chapter 5 \n restart");
    CloseOfferPopup();
    IHeroModel& offered = Offer().HeroModel();
    // A hero already unlocked would make the check after the purchase pass without a sale.
    ASSERT_FALSE(offered.IsUnlocked().Value());
    Play("tap heroesButton \n wait 1 \n tap hero_rotating_offer \n tap buyOfferButton \n tap payButton \n wait 2");
    EXPECT_TRUE(offered.IsUnlocked().Value());
    EXPECT_EQ(offered.Level().Value(), IRotatingHeroIapPackageModel::KHeroLevelInOffer);
    // Addresses are compared, so this asks for another hero's model, not for other values in the
    // same one.
    EXPECT_NE(&Offer().HeroModel(), &offered);
    EXPECT_FALSE(Offer().HeroModel().IsUnlocked().Value());

    // A new day offers a hero still locked again.
    Play("restart +1d \n until heroesButton");
    EXPECT_FALSE(Offer().HeroModel().IsUnlocked().Value());
    EXPECT_TRUE(Resolve<IShopModel>()
                    .OffersByType()
                    .GetValue(IapType::RotatingHeroOffer)
                    .front()
                    ->AvailableForPurchase()
                    .Value());
}

} // namespace

} // namespace brackwold
