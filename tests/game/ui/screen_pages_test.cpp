#include "engine/device/offscreen_renderer.h"
#include "engine/render/gl/texture_budget.h"
#include "engine/render/gl/texture_report.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/modes/arena/ui/arena_tower_views.h"
#include "game/run/level/i_level_state_model.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/run/runs.h"
#include "tests/game/game_fixture.h"

#include <algorithm>
#include <map>

namespace brackwold {
namespace {

/// What the frames of a while drew from: the most that one of them held, and each page with its bytes.
struct FramesDrawn {
    std::size_t LargestBytes = 0;
    std::map<std::string, std::size_t> Pages;
    std::map<std::string, std::size_t> LastPages;

    std::size_t BytesOf(std::string_view prefix, const std::map<std::string, std::size_t>& pages) const {
        std::size_t bytes = 0;
        for (const auto& [name, size] : pages)
            bytes += name.starts_with(prefix) ? size : 0;
        return bytes;
    }
};

class ScreenPagesTest : public GameTest {
protected:
    /// Steps and draws each frame, as a window would, the panels' openings included.
    FramesDrawn Draw(int frames) {
        FramesDrawn drawn;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            RenderOffscreen(Resolve<RenderSystem>().BuildFrame(), 90, 160);
            std::size_t bytes = 0;
            drawn.LastPages.clear();
            for (const TextureUse& use : OffscreenFrameTextures()) {
                bytes += use.Bytes;
                drawn.Pages[PageName(*use.Page)] = use.Bytes;
                drawn.LastPages[PageName(*use.Page)] = use.Bytes;
            }
            drawn.LargestBytes = std::max(drawn.LargestBytes, bytes);
        }
        return drawn;
    }
};

// The tower opens over the main screen, whose pages its first frames still hold. Its banner shows a small piggy bank,
// and its sky fills the screen: drawn from the treasure's large pages and from a picture of the whole screen, they
// took the opening past the budget.
TEST_F(ScreenPagesTest, TheArenaTowerWithItsPiggyBankOpensOverTheMainScreenInsideTheBudget) {
    SkipToChapter(*this, 25);
    Restart();
    CloseOfferPopup();
    auto& progress = Resolve<IArenaPersistence>();
    progress.UpdateProgress(Resolve<IArenaFeatureModel>().ArenaId(), 1);
    progress.CollectedCurrentWeaponTokens().Set(20);
    Play("wait 1");
    Resolve<IPanelManagementService>().Open<ArenaTowerPanelView>();
    const FramesDrawn drawn = Draw(60);
    ASSERT_NE(Find("piggyBankIconPink"), nullptr);
    EXPECT_EQ(drawn.BytesOf("items-treasure.", drawn.Pages), 0u);
    EXPECT_LT(drawn.LargestBytes, TextureBudget::DefaultBytes * 9 / 10);
}

// The shop covers a run's field once it has faded in: the field's figures and ground are no longer drawn under it, and
// show again when it closes.
TEST_F(ScreenPagesTest, TheShopOverARunHoldsNoneOfTheFieldsPagesOnceOpen) {
    Play("run \n wait 3 \n die");
    const FramesDrawn dying = Draw(10);
    EXPECT_GT(dying.BytesOf("figures-", dying.LastPages), 0u) << "the field shows under the revive panel";
    Play("tap gemsReviveButton \n until shop_panel \n wait 1");
    const FramesDrawn open = Draw(30);
    EXPECT_EQ(open.BytesOf("figures-", open.LastPages) + open.BytesOf("grounds-", open.LastPages), 0u);
    Play("key back \n until-gone shop_panel");
    const FramesDrawn back = Draw(30);
    EXPECT_GT(back.BytesOf("figures-", back.LastPages), 0u);
    EXPECT_LT(std::max({dying.LargestBytes, open.LargestBytes, back.LargestBytes}),
              TextureBudget::DefaultBytes * 9 / 10);
}

// An item's sockets show its jewels: they hold the pages of those kinds alone, and not one page of every jewel.
TEST_F(ScreenPagesTest, AnItemsSocketsHoldOnlyThePagesOfTheirJewelsKinds) {
    Play("chapter 24 \n give Equipment/0/Epic \n wear 0 Epic \n give Jewels/Health 1 4 \n give Jewels/Damage 1 8 \n"
         "tap equipmentButton \n tap jewelButton \n tap quickAssignToggle \n tap socket_armor_epic \n"
         "tap jewel_health_4 \n wait 0.5 \n key back \n wait 1 \n tap equipmentButton \n wait 1 \n tap armorSlot");
    const FramesDrawn drawn = Draw(60);
    const std::size_t jewels = drawn.BytesOf("items-jewels.", drawn.Pages);
    EXPECT_GT(jewels, 0u);
    EXPECT_LT(jewels, std::size_t{1} << 20);
}

// The shop covers the main screen: once it has closed, its pages go, and those of the main screen, which it hid, stay.
// Left to the budget, each panel's pages stayed until the scene changed.
TEST_F(ScreenPagesTest, APanelsPagesGoOnceItClosesAndThoseOfTheScreenUnderItStay) {
    Draw(30);
    const TextureStats before = OffscreenTextures();
    Play("tap shopButton \n until noAds \n wait 1");
    const FramesDrawn open = Draw(30);
    const TextureStats opened = OffscreenTextures();
    ASSERT_GT(open.BytesOf("items-treasure.", open.LastPages), 0u);
    Play("key back \n until-gone shop_panel");
    const FramesDrawn back = Draw(30);
    const TextureStats closed = OffscreenTextures();

    EXPECT_EQ(back.BytesOf("items-treasure.", back.Pages), 0u);
    EXPECT_LE(closed.ResidentBytes, before.ResidentBytes);
    EXPECT_GT(opened.ResidentBytes, before.ResidentBytes + (std::size_t{1} << 20));
    EXPECT_EQ(closed.Reuploads, opened.Reuploads) << "the main screen's pages were made again";
}

// A run's scene loads under the cover while the main screen's has ended: what the main screen drew, and the run does
// not, waited beside the run's pages until the cover had gone.
TEST_F(ScreenPagesTest, AnEndedScenesPagesGoBeforeTheNextHasLoaded) {
    Draw(30);
    auto& scenes = Resolve<ISceneManagementService>();
    Resolve<ILevelStateModel>().SetNormalOrHardLevel(GameMode::Normal, 1);
    scenes.SwitchToGameplayScene();
    std::size_t idle = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const FramesDrawn drawn = Draw(1);
        if (!scenes.Loading())
            break;
        idle = OffscreenTextures().ResidentBytes - drawn.BytesOf("", drawn.LastPages);
    }
    ASSERT_FALSE(scenes.Loading());
    EXPECT_EQ(scenes.CurrentSceneIndex().Value(), SceneIndex::Gameplay);
    EXPECT_LT(idle, std::size_t{1} << 20) << "bytes held at the end of the loading that its frame did not draw";
}

} // namespace
} // namespace brackwold
