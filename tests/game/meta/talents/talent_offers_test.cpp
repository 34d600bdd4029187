#include "engine/canvas/canvas_inspection.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/meta/rewards/chests/chest_reward_panel_model.h"
#include "game/meta/rewards/flying/item_reward_view.h"
#include "game/meta/talents/offers/i_talent_offer_model.h"
#include "game/meta/talents/talent_config.h"
#include "game/meta/talents/talents_persistence.h"
#include "game/powerups/effects_config.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "tests/game/game_fixture.h"

#include <utility>

namespace brackwold {

namespace {

/// A tile of a chest: its icon and the text beneath it.
using Tile = std::pair<std::string, std::string>;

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
    /// The icon of a talent, and what is written beneath it.
    Tile TileOf(int talent, std::string text) {
        const TalentData& data = Resolve<const TalentConfig>().GetTalent(talent);
        return {data.Icon(Resolve<const EffectsConfig>()).Name, std::move(text)};
    }
    /// What the rewards in sight show, in painting order.
    std::vector<Tile> TilesInSight() {
        std::vector<Tile> tiles;
        for (const VisibleWidget& widget : ListVisibleWidgets(Resolve<CanvasSystem>())) {
            const Node& node = widget.Source->GetNode();
            const auto* icon = dynamic_cast<const Image*>(widget.Source);
            if (!icon || !icon->SpriteName() || (node.Name() != "icon" && node.Name() != "plateIcon"))
                continue;
            const Node* reward = &node;
            while (reward && !reward->Get<ItemRewardView>())
                reward = reward->Parent();
            if (reward)
                tiles.emplace_back(icon->SpriteName().Name, reward->Find("amount")->Get<Label>()->ShownText());
        }
        return tiles;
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

TEST_F(TalentOffersTest, ABoughtOfferRaisesItsTalentsButNeverPastTheirTopAndShowsTheLevelsItNames) {
    const TalentData& health = Resolve<const TalentConfig>().GetTalent(1);
    Saved().SetLevel(health, health.MaxLevel - 2);
    std::vector<ChestRewardDto> chests;
    const Disposable watching = Resolve<IChestRewardToggle>().OnDisplayChestRequest().Subscribe(
        [&](const ChestRewardDto& chest) { chests.push_back(chest); });
    Play("buy brackwold.talents.starter \n tap payButton \n wait 1");
    EXPECT_EQ(Saved().LevelOf(Resolve<const TalentConfig>().GetTalent(0)).Value(), 5);
    EXPECT_EQ(Saved().LevelOf(health).Value(), health.MaxLevel);

    // One chest, of the talents and the levels that the offer names, though health had room for two.
    ASSERT_EQ(chests.size(), 1U);
    EXPECT_TRUE(chests[0].Items.empty());
    std::vector<Tile> sent;
    for (const SpriteReward& talent : chests[0].Sprites)
        sent.emplace_back(talent.Icon.Name, std::to_string(talent.Amount));
    EXPECT_EQ(sent, (std::vector{TileOf(0, "5"), TileOf(1, "5")}));
    Play("until tapToContinueButton \n wait 0.5 \n tap tapToContinueButton \n wait 2");
    EXPECT_EQ(TilesInSight(), (std::vector{TileOf(0, "+5"), TileOf(1, "+5")}));
    Play("tap tapToContinueButton \n until-gone chest_panel \n wait 1");
    EXPECT_EQ(chests.size(), 1U);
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
