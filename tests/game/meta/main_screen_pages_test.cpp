#include "engine/canvas/image.h"
#include "engine/device/offscreen_renderer.h"
#include "engine/render/gl/texture_budget.h"
#include "engine/render/gl/texture_report.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "game/shop/wheels/draw/lucky_draw_panel.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/core/scenes.h"
#include "playtest/run/runs.h"
#include "tests/game/game_fixture.h"

#include <algorithm>

namespace brackwold {
namespace {

using MainScreenPagesTest = GameTest;

std::vector<std::string> FramePages(std::size_t& bytes) {
    std::vector<std::string> pages;
    bytes = 0;
    for (const TextureUse& use : OffscreenFrameTextures()) {
        pages.push_back(PageName(*use.Page));
        bytes += use.Bytes;
    }
    return pages;
}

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
    EXPECT_EQ(std::ranges::count(pages, "shop-wheel_bubbles.0"), 1) << "the wheels' bubbles show";
    EXPECT_EQ(std::ranges::count(pages, "shop-wheels.0"), 0);
    EXPECT_LT(bytes, TextureBudget::DefaultBytes * 4 / 5) << "the main screen's pages leave room for a panel's";
}

// The chapter card shows the selected hero large; the adventure's island shows its hero small, and held that hero's
// large page besides for one small picture.
TEST_F(MainScreenPagesTest, OnlyTheChapterCardsHeroIsDrawnFromItsLargePage) {
    SkipToChapter(*this, 31);
    Restart();
    CloseOfferPopup();
    Play("wait 2");
    RenderOffscreen(Resolve<RenderSystem>().BuildFrame(), 90, 160);
    std::size_t bytes = 0;
    std::vector<std::string> heroPages;
    for (const std::string& page : FramePages(bytes))
        if (page.starts_with("heroes-"))
            heroPages.push_back(page);
    std::ranges::sort(heroPages);
    EXPECT_EQ(heroPages, (std::vector<std::string>{"heroes-adventure.0", "heroes-arcane_mage.0"}));
}

// The offers' bubbles show a chest or a gift of the treasure, a few of them at a bubble's size: drawn from the
// treasure's own pages, they held every large chest and heap of the shop on every screen.
TEST_F(MainScreenPagesTest, TheOffersBubblesLeaveTheTreasuresPagesAlone) {
    SkipToChapter(*this, 31);
    Restart();
    CloseOfferPopup();
    Play("wait 2");
    ASSERT_NE(Find("offerBubbles/bubble"), nullptr);
    RenderOffscreen(Resolve<RenderSystem>().BuildFrame(), 90, 160);
    std::size_t bytes = 0;
    const std::vector<std::string> pages = FramePages(bytes);
    EXPECT_EQ(std::ranges::count_if(pages, [](const std::string& page) { return page.starts_with("items-treasure."); }),
              0);
}

// The arena's island shows the featured weapon's card small: drawn from the items' cards, it held every card large.
TEST_F(MainScreenPagesTest, TheArenaIslandsCardLeavesTheCardsPagesAlone) {
    SkipToChapter(*this, 31);
    Restart();
    CloseOfferPopup();
    Play("wait 2");
    Node* card = Find("arenaIcon");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->Get<Image>()->GetSprite(), nullptr);
    RenderOffscreen(Resolve<RenderSystem>().BuildFrame(), 90, 160);
    std::size_t bytes = 0;
    const std::vector<std::string> pages = FramePages(bytes);
    EXPECT_EQ(std::ranges::count(pages, "items-weapon_tokens.0"), 0);
}

// The draw's board shows one jewel among its prizes: drawn from the jewelers' pages, that one picture held every level
// of every kind, and the board over the main screen passed the budget.
TEST_F(MainScreenPagesTest, TheLuckyDrawsJewelLeavesTheJewelersPagesAlone) {
    SkipToChapter(*this, 31);
    Restart();
    CloseOfferPopup();
    Resolve<IPanelManagementService>().Open<LuckyDrawPanelView>();
    std::size_t largest = 0;
    std::vector<std::string> pages;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        RenderOffscreen(Resolve<RenderSystem>().BuildFrame(), 90, 160);
        std::size_t bytes = 0;
        pages = FramePages(bytes);
        largest = std::max(largest, bytes);
    }
    ASSERT_NE(Find("drawButton"), nullptr);
    EXPECT_EQ(std::ranges::count(pages, "items-jewel_icons.0"), 1);
    EXPECT_EQ(std::ranges::count_if(pages, [](const std::string& page) { return page.starts_with("items-jewels."); }),
              0);
    EXPECT_LT(largest, TextureBudget::DefaultBytes);
}

// The hero panel fills the screen, but the main screen is drawn under it while it opens; its drawer lists the hero's
// skills. Drawn from one page of every hero's skills, those three icons took that frame to the budget's edge, and
// past it for a hero of larger pages.
TEST_F(MainScreenPagesTest, TheHeroPanelOpeningOverTheMainScreenHoldsOnlyItsHerosSkills) {
    SkipToChapter(*this, 8);
    Restart();
    CloseOfferPopup();
    Play("wait 2 \n tap heroesButton \n tap overview_panel/detailsButton \n until hero_panel \n wait 1");
    Play("tap right/grip \n wait 1 \n key back \n until-gone hero_panel \n wait 1 \n tap overview_panel/detailsButton");
    std::size_t largest = 0;
    std::vector<std::string> skillPages;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        RenderOffscreen(Resolve<RenderSystem>().BuildFrame(), 90, 160);
        std::size_t bytes = 0;
        for (const std::string& page : FramePages(bytes))
            if (page.starts_with("heroes-skills") && std::ranges::count(skillPages, page) == 0)
                skillPages.push_back(page);
        largest = std::max(largest, bytes);
    }
    ASSERT_NE(Find("hero_panel"), nullptr);
    EXPECT_EQ(skillPages, std::vector<std::string>{"heroes-skills-arcane_mage.0"});
    EXPECT_LT(largest, TextureBudget::DefaultBytes * 7 / 8) << "the main screen's pages and the panel's";
}

// A switch changes what is drawn wholesale: the first frame after it lets the copies of the scene before go, and the
// loading screen's, which would otherwise wait for the budget to fill.
TEST_F(MainScreenPagesTest, TheFirstFrameAfterASwitchHoldsOnlyItsOwnPages) {
    SkipToChapter(*this, 12);
    Restart();
    CloseOfferPopup();
    RenderOffscreen(Resolve<RenderSystem>().BuildFrame(), 90, 160);
    EnterScene(*this, SceneIndex::Gameplay);
    RenderOffscreen(Resolve<RenderSystem>().BuildFrame(), 90, 160);
    std::size_t bytes = 0;
    const std::vector<std::string> pages = FramePages(bytes);
    EXPECT_EQ(std::ranges::count(pages, "main_screen.0"), 0);
    EXPECT_EQ(OffscreenTextures().ResidentBytes, bytes);
}

} // namespace
} // namespace brackwold
