#include "engine/text/label.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

using HeroesOverviewTest = GameTest;

// A locked hero's tile says how to unlock it in letters no smaller than the screen's smallest: the welcome gifts' way
// is long, and the banner under it grows to more lines rather than shrinking it.
TEST_F(HeroesOverviewTest, AWayToUnlockAsLongAsTheWelcomeGiftsReadsAtTheSmallestTextSize) {
    Play("chapter 4 \n welcome-gifts 0 \n restart \n tap heroesButton \n expect welcome gifts");
    const Label& banner = Find("DarkRanger/bannerText")->Require<Label>();
    EXPECT_FALSE(banner.IsOverflowing());
    EXPECT_GE(banner.ShownFontSize(), 30);
}

} // namespace
} // namespace brackwold
