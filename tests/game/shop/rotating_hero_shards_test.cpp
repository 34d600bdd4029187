/*
 * Follows which hero the rotating shard offer picks and which pack it sells, as packs are bought,
 * heroes join and days pass. The tests read the hero from the persistence and the pack from the
 * determination model. Purchases are written straight into the persistence instead of being made
 * in the shop.
 */
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/shop/hero_shards/i_rotating_hero_shards_offer_persistence.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

class RotatingHeroShardsTest : public GameTest {
protected:
    IRotatingHeroShardsOfferPersistence& Rotation() const { return Resolve<IRotatingHeroShardsOfferPersistence>(); }
    IRotatingHeroShardsOfferDeterminationModel& Choice() const {
        return Resolve<IRotatingHeroShardsOfferDeterminationModel>();
    }
    // The hero's id is read before the model decides again, as that decision may change it.
    // Disabling the current offer comes before the update too, so that the update finds it already
    // spent.
    void Buy(RotatingHeroShardsOfferType pack) {
        Rotation().AddBoughtHero(pack, Rotation().CurrentHeroId().Value());
        Rotation().SetEnabled(false);
        Choice().UpdatedState();
    }
};

TEST_F(RotatingHeroShardsTest, OneHeroGoesFromTheSmallPackToTheMediumAndIsThenSoldOut) {
    const HeroId only = Resolve<IHeroFeatureModel>().SelectedHeroId().Value();
    // With a single hero unlocked the rotation has no other to turn to, so only the size of the
    // pack can change below.
    ASSERT_EQ(Resolve<IHeroFeatureModel>().UnlockedHeroesCount().Value(), 1);
    EXPECT_TRUE(Choice().IsEnabled().Value());
    EXPECT_EQ(Rotation().CurrentHeroId().Value(), only);
    EXPECT_EQ(Choice().CurrentOfferType().Value(), RotatingHeroShardsOfferType::Small);

    // The next day the same hero comes back in a new cycle.
    Play("restart +1d \n wait 70");
    EXPECT_TRUE(Choice().IsEnabled().Value());
    // Nothing was bought on the first day, so the pack is still the small one.
    EXPECT_EQ(Choice().CurrentOfferType().Value(), RotatingHeroShardsOfferType::Small);

    Buy(RotatingHeroShardsOfferType::Small);
    EXPECT_TRUE(Choice().IsEnabled().Value());
    EXPECT_EQ(Rotation().CurrentHeroId().Value(), only);
    EXPECT_EQ(Choice().CurrentOfferType().Value(), RotatingHeroShardsOfferType::Medium);

    Buy(RotatingHeroShardsOfferType::Medium);
    EXPECT_FALSE(Choice().IsEnabled().Value());
    Play("restart +1d \n wait 70");
    // A new day brought the unsold offer back above, but with both packs bought it stays away.
    EXPECT_FALSE(Choice().IsEnabled().Value());
}

TEST_F(RotatingHeroShardsTest, TheHighestHeroWinsAndANewHeroWaitsForTheNextDay) {
    const HeroId first = Rotation().CurrentHeroId().Value();
    Play("hero Monk 1 \n wait 1");
    // Monk joins within the day, and the day's hero stays as chosen.
    EXPECT_EQ(Rotation().CurrentHeroId().Value(), first);
    Play("hero Monk 20 \n restart +1d \n wait 70");
    EXPECT_EQ(Rotation().CurrentHeroId().Value(), HeroId::Monk);
}

} // namespace

} // namespace brackwold
