#include "game/meta/talents/offers/i_talent_offer_model.h"
#include "game/meta/talents/talent_config.h"
#include "game/meta/talents/talents_persistence.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

/// The starter offer grants damage and health (talents 0 and 1); the re-roll offers 148 and 152 rest 3 and 7 days.
class TalentOffersTest : public GameTest {
protected:
    TalentOffersTest() { Play("chapter 5"); }

    ITalentSelectionOfferModel& TalentOffer() { return Resolve<ITalentSelectionOfferModel>(); }
    ITalentsRerollOfferModel& Rerolls() { return Resolve<ITalentsRerollOfferModel>(); }
    TalentsPersistence& Saved() { return Resolve<TalentsPersistence>(); }
    /// 0 for none.
    int CurrentId(const ITalentOfferModel& model) {
        const IGenericOfferModel* offer = model.CurrentOffer().Value();
        return offer ? offer->Definition().Id() : 0;
    }
    void Max(int talent) {
        const TalentData& data = Resolve<const TalentConfig>().GetTalent(talent);
        Saved().SetLevel(data, data.MaxLevel);
    }
};

TEST_F(TalentOffersTest, AnOfferCountsWhileFewerThanHalfItsTalentsAreMaxed) {
    ASSERT_TRUE(TalentOffer().IsOfferOn().Value());
    EXPECT_EQ(CurrentId(TalentOffer()), 147);
    // One of the starter's two talents maxed is half of them: it gives way to the rotation, whose offers of three or
    // four talents still count with one maxed.
    Max(0);
    EXPECT_NE(CurrentId(TalentOffer()), 147);
    EXPECT_TRUE(TalentOffer().IsOfferOn().Value());
}

TEST_F(TalentOffersTest, ABoughtOfferRaisesItsTalentsButNeverPastTheirTop) {
    const TalentData& health = Resolve<const TalentConfig>().GetTalent(1);
    Saved().SetLevel(health, health.MaxLevel - 2);
    Play("buy brackwold.talents.starter \n tap payButton \n wait 1");
    EXPECT_EQ(Saved().LevelOf(Resolve<const TalentConfig>().GetTalent(0)).Value(), 5);
    EXPECT_EQ(Saved().LevelOf(health).Value(), health.MaxLevel);
}

TEST_F(TalentOffersTest, ABoughtRerollOfferRestsItsDaysAndTheNextOneTakesItsPlace) {
    ASSERT_EQ(CurrentId(Rerolls()), 148);
    Play("buy brackwold.talents.rolls \n tap payButton \n wait 1");
    EXPECT_EQ(CurrentId(Rerolls()), 152);
    Play("restart +4d \n until playButton \n wait 2");
    EXPECT_EQ(CurrentId(Resolve<ITalentsRerollOfferModel>()), 148);
}

} // namespace

} // namespace brackwold
