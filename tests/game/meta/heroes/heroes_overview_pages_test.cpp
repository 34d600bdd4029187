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

using HeroesOverviewPagesTest = GameTest;

// The overview lists every hero as it opens over the main screen, whose pages its first frames still hold: were each
// tile drawn from its hero's own large page, those frames would pass the renderer's budget.
TEST_F(HeroesOverviewPagesTest, TheHeroesTilesShareOnePageAndTheOpeningStaysInsideTheBudget) {
    SkipToChapter(*this, 31);
    Restart();
    CloseOfferPopup();
    Play("tap heroesButton");
    std::size_t largest = 0;
    std::vector<std::string> heroPages;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        RenderOffscreen(Resolve<RenderSystem>().BuildFrame(), 90, 160);
        std::size_t bytes = 0;
        heroPages.clear();
        for (const TextureUse& use : OffscreenFrameTextures()) {
            bytes += use.Bytes;
            if (const std::string page = PageName(*use.Page); page.starts_with("heroes-"))
                heroPages.push_back(page);
        }
        largest = std::max(largest, bytes);
    }
    Play("until detailsButton");
    // The tiles' page, and the previewed hero's own for the large picture.
    std::ranges::sort(heroPages);
    EXPECT_EQ(heroPages, (std::vector<std::string>{"heroes-arcane_mage.0", "heroes-tiles.0"}));
    EXPECT_LT(largest, TextureBudget::DefaultBytes);
}

} // namespace
} // namespace brackwold
