#include "engine/canvas/image.h"
#include "game/online/social/panels/profile_panel_view.h"
#include "game/powerups/power_ups_config.h"
#include "game/powerups/tome_data.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

using PlayerProfileTest = GameTest;

// The rivals' favourite tomes are "1,2". Every tome's item has the same book for its icon, so a profile that showed
// the items' icons could not tell one favourite from another.
TEST_F(PlayerProfileTest, FavouriteTomesShowTheirOwnPictures) {
    Play("chapter 3 \n wait 3 \n rivals 3 1 \n tap leaderboardButton \n until content \n tap Rival 2 \n "
         "until reportButton \n wait 1");
    const auto& tiles = Resolve<PlayerProfilePanelView>().FavoriteTomes;
    const auto& config = Resolve<PowerUpsConfig>();
    EXPECT_EQ(tiles[0]->Icon->SpriteName().Name, config.GetTomeConfig(static_cast<TomeId>(1)).Icon.Name);
    EXPECT_EQ(tiles[1]->Icon->SpriteName().Name, config.GetTomeConfig(static_cast<TomeId>(2)).Icon.Name);
    EXPECT_NE(tiles[0]->Icon->SpriteName().Name, tiles[1]->Icon->SpriteName().Name);
}

} // namespace

} // namespace brackwold
