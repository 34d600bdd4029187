#include "base/lifetime/disposer.h"
#include "engine/canvas/widget.h"
#include "engine/text/label.h"
#include "game/app/stats/stat_modifier.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/shop/panel/shop_panel_view.h"
#include "tests/game/game_fixture.h"

#include <algorithm>

namespace brackwold {
namespace {

class ShopPanelTest : public GameTest {
protected:
    const Node& Shop() const { return Resolve<ShopPanelView>().GetNode(); }

    /// The room between two of the shop's nodes, one above the other, in units of the canvas.
    float Gap(std::string_view first, std::string_view second) const {
        const Rect a = Widget::Of(*Shop().Find(first)).WorldRect();
        const Rect b = Widget::Of(*Shop().Find(second)).WorldRect();
        return std::max(a.Min.Y - b.Max.Y, b.Min.Y - a.Max.Y);
    }
};

// The line of the coin bonus stands between the coin and the orb packages while the player has a bonus of 1% or
// more. Without one the line is empty, and it used to keep its room: the two rows stood further apart than the others.
TEST_F(ShopPanelTest, TheCoinBonusLineTakesRoomOnlyWhileThePlayerHasABonus) {
    IStat& bonus = Resolve<IPlayerStatsModel>().Get(StatType::CoinsBonus);
    ASSERT_LT(bonus.Value(), 0.01) << "a new player has no bonus";
    Play("tap shopButton \n wait 1");
    // The column's own gap, if the empty line takes no room.
    const float rowGap = Gap("coinPackages", "orbPackages");

    Disposer lifetime;
    const auto modifier = std::make_shared<StatModifier>(0.25, StatModType::Flat);
    bonus.AddModifier(modifier, lifetime);
    Step(2);
    const Label& line = *Shop().Find("coinBonus")->Get<Label>();
    EXPECT_NE(line.Text().find("25%"), std::string::npos) << line.Text();
    EXPECT_NEAR(Gap("coinPackages", "orbPackages"), 2 * rowGap + line.WorldRect().Height(), 0.5f)
        << "the line and a gap on either side of it";

    modifier->SetValue(0.004);
    Step(2);
    EXPECT_EQ(line.Text(), "");
    EXPECT_NEAR(Gap("coinPackages", "orbPackages"), rowGap, 0.5f) << "a bonus under 1% shows no line";
}

} // namespace
} // namespace brackwold
