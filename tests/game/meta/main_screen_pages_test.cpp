#include "engine/device/offscreen_renderer.h"
#include "engine/render/gl/texture_budget.h"
#include "engine/render/gl/texture_report.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "playtest/run/runs.h"
#include "tests/game/game_fixture.h"

#include <algorithm>

namespace brackwold {
namespace {

using MainScreenPagesTest = GameTest;

// Every panel opens over the main screen, whose pages a frame then holds as well: a bubble that shows one small seal
// of a large picture's pages would hold all of them on every screen of the game.
TEST_F(MainScreenPagesTest, TheMainScreenWithItsBubblesHoldsNoPanelsLargePages) {
    SkipToChapter(*this, 12);
    Restart();
    CloseOfferPopup();
    Play("wait 2");
    RenderOffscreen(Resolve<RenderSystem>().BuildFrame(), 90, 160);
    const std::vector<TextureUse> frame = OffscreenFrameTextures();
    std::vector<std::string> pages;
    std::size_t bytes = 0;
    for (const TextureUse& use : frame) {
        pages.push_back(PageName(*use.Page));
        bytes += use.Bytes;
    }
    EXPECT_EQ(std::ranges::count(pages, "shop.0"), 1) << "the wheels' bubbles show";
    EXPECT_EQ(std::ranges::count(pages, "shop-wheels.0"), 0);
    EXPECT_LT(bytes, TextureBudget::DefaultBytes * 4 / 5) << "the main screen's pages leave room for a panel's";
}

} // namespace
} // namespace brackwold
