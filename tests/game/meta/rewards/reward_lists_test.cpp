/*
 * Checks the two panels that list rewards as tiles, by handing them items and reading the tiles
 * they spawn. Lists of received rewards queue up behind each other, while a preview takes the
 * place of the one before it.
 */
#include "engine/canvas/image.h"
#include "game/economy/item_catalog.h"
#include "game/meta/heroes/hero_shard_view.h"
#include "game/meta/rewards/tiles/reward_group_view.h"
#include "game/meta/rewards/tiles/reward_item_view.h"
#include "game/meta/rewards/tiles/reward_list_panels.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

class RewardListsTest : public GameTest {
protected:
    const ItemCatalog& Catalog = Resolve<ItemCatalog>();
};

TEST_F(RewardListsTest, ReceivedListsAreOrderedSummedAndShownInTurn) {
    const ItemData& jewel = *Catalog.FindByKey("Jewels/Health");
    // Four entries become three tiles: the two coin gains are summed to 100 + 51 = 151, and the
    // tiles are ordered jewel, hero shard, coins, whatever order they came in.
    Resolve<IRewardsReceivedTrigger>().Show({Catalog.Currency(CurrencyType::Coins, 100),
                                             {Catalog.GetHeroShardId(HeroId::Knight), 10},
                                             Catalog.Currency(CurrencyType::Coins, 51),
                                             {jewel.Id, 1}});
    // Has to wait for the Continue tap, so 777 must not be visible before it.
    Resolve<IRewardsReceivedTrigger>().Show({Catalog.Currency(CurrencyType::Gems, 777)});
    Wait(1.5f);

    const auto& tiles = Resolve<RewardsReceivedPanelView>().Rewards->SpawnedRewardItems();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]->IconImage().SpriteName(), jewel.Icon);
    EXPECT_TRUE(tiles[1]->ShardView().IsActive());
    EXPECT_TRUE(Shows("151"));
    EXPECT_FALSE(Shows("777"));

    Tap("Continue");
    Wait(0.6f);
    EXPECT_TRUE(Shows("777"));
}

TEST_F(RewardListsTest, APreviewReplacesTheLastAndNamesOneTileAtATime) {
    IGenericRewardsPanelTrigger& preview = Resolve<IGenericRewardsPanelTrigger>();
    preview.Show({Catalog.Currency(CurrencyType::Dust, 777)}, "First");
    // An amount of zero gets no tile, so three entries leave two.
    preview.Show({Catalog.Currency(CurrencyType::Dust, 0),
                  Catalog.Currency(CurrencyType::Gems, 111),
                  {Catalog.RandomScrollID(), 222}},
                 "Second");
    Wait(0.5f);
    EXPECT_EQ(Resolve<GenericRewardsPanelView>().Rewards->SpawnedRewardItems().size(), 2u);

    Tap("111");
    EXPECT_TRUE(Shows("Gems"));
    // Naming a tile takes the name off the one tapped before.
    Tap("222");
    EXPECT_TRUE(Shows(Catalog.GetItem(Catalog.RandomScrollID()).LocalizedName()));
    EXPECT_FALSE(Shows("Gems"));
}

} // namespace

} // namespace brackwold
