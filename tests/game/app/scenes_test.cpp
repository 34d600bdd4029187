/*
 * Checks how the game starts and how it changes scenes, by tapping through the real screens and
 * waiting on the scene service's state. Faults that last a single frame are caught by handlers on
 * the frame signal, which gather samples into locals while the test waits; the expectations then
 * judge the whole series. The last two tests begin from the fixture's default start and cover
 * overlapping requests and a load that throws.
 */
#include "base/frame/frame_loop.h"
#include "engine/canvas/widget.h"
#include "engine/scene/node.h"
#include "game/app/pause/i_pause_service.h"
#include "game/app/scenes/scene_management_service.h"
#include "game/online/inbox/i_inbox_model.h"
#include "game/persistence/i_savegame_service.h"
#include "playtest/core/scenes.h"
#include "tests/game/game_fixture.h"

#include <algorithm>
#include <vector>

namespace brackwold {

namespace {

// Turns off the quick start, so each test has to pass the consent prompt itself before a scene
// opens.
class RealStartTest : public GameTest {
protected:
    RealStartTest() : GameTest({.QuickStart = false}) {}

    ISceneManagementService& Scenes() const { return Resolve<ISceneManagementService>(); }
    // The index stays at Root until the first scene is in place, so leaving Root marks the end of
    // the start.
    bool HasStarted() const { return Scenes().CurrentSceneIndex().Value() != SceneIndex::Root; }
};

TEST_F(RealStartTest, AsksForConsentOnce) {
    Tap("moreInfoButton");
    Wait(1);
    EXPECT_TRUE(Find("policyText")) << "the privacy policy ships with the game";
    EXPECT_FALSE(HasStarted());
    Tap("closeButton");
    Tap("acceptButton");
    WaitUntil([this] { return HasStarted(); }, "the first scene", 2);
    EXPECT_FALSE(Find("idText"));
    Restart();
    // Nothing is tapped after the restart, so this wait ends only if the earlier consent still
    // holds.
    WaitUntil([this] { return HasStarted(); }, "the first scene", 2);
}

TEST_F(RealStartTest, TheBootScreenGoesOnTheFrameItsFadeEnds) {
    // Seen before each frame: what the frame before it drew, while the start went on. The corner text lies on the
    // boot screen's canvas, and is no longer found once that is transparent.
    std::vector<float> coverAlphas;
    // Declared after the samples that the handler captures by reference, so it is destroyed before
    // them.
    Disposer watching;
    OnFrame()
        .Subscribe([&] {
            if (HasStarted())
                return;
            const Node* text = Find("idText");
            // A missing text counts as 0, so a single frame between the end of the fade and the
            // first scene fails the check for a minimum above 0.
            coverAlphas.push_back(text ? Widget::Of(*text->Parent()).Alpha() : 0);
        })
        .AddTo(watching);
    Tap("acceptButton");
    WaitUntil([this] { return HasStarted(); }, "the first scene", 2);
    ASSERT_FALSE(coverAlphas.empty());
    EXPECT_GT(std::ranges::min(coverAlphas), 0) << "a frame drew the faded cover, and the start waited for it";
    EXPECT_LT(std::ranges::min(coverAlphas), 0.1) << "the cover faded all the way";
}

TEST_F(RealStartTest, TheMainScreenIsSeenUncoveredHalfASecondAfterTheFadeBegan) {
    // The fade begins on the frame after the scenes have opened; its last frame is seen one frame after it begins.
    std::optional<double> fadeBegan;
    Disposer watching;
    const auto& loop = Resolve<FrameLoop>();
    OnFrame()
        .Subscribe([&] {
            // Only the first frame with a savegame scope sets the time. The same step is added to
            // both ends and cancels out: loop times 1.0 and 1.5 give 0.5.
            if (!fadeBegan && Resolve<SceneManagementService>().SavegameScope())
                fadeBegan = loop.Time(TimeType::Real) + FrameLoop::FixedDeltaTime;
        })
        .AddTo(watching);
    Tap("acceptButton");
    WaitUntil([this] { return HasStarted(); }, "the first scene", 2);
    ASSERT_TRUE(fadeBegan);
    const double seen = loop.Time(TimeType::Real) + FrameLoop::FixedDeltaTime;
    EXPECT_NEAR(seen - *fadeBegan, 0.5, 0.001);
}

TEST_F(RealStartTest, ASwitchsCoverShowsItsLogoGrowingFromTheFirstFrame) {
    Tap("acceptButton");
    WaitUntil([this] { return HasStarted(); }, "the first scene", 2);
    // Seen before each frame: the logo that the frame before it drew.
    std::vector<float> scales;
    std::vector<float> alphas;
    Disposer watching;
    OnFrame()
        .Subscribe([&] {
            if (Node* logo = Find("logo")) {
                scales.push_back(logo->LocalScale().X);
                alphas.push_back(Widget::Of(*logo).Alpha());
            }
        })
        .AddTo(watching);
    Scenes().SwitchToMainScene();
    WaitUntil([this] { return !Scenes().Loading(); }, "the switch");
    // An empty or single-element series counts as sorted, so the checks below mean something only
    // with enough samples. Scales of 1, 0.1, 0.5 fail them, while 0.1, 0.5, 1, 1 pass, as equal
    // neighbours are allowed.
    ASSERT_GT(scales.size(), 2U);
    EXPECT_TRUE(std::ranges::is_sorted(scales)) << "a frame drew the whole logo before it began to grow";
    EXPECT_TRUE(std::ranges::is_sorted(alphas)) << "a frame drew the whole logo before it faded in";
    EXPECT_LT(alphas.front(), 0.2);
}

using ScenesTest = GameTest;

TEST_F(ScenesTest, ASwitchSavesAndUnpausesAndDropsFurtherRequests) {
    auto& scenes = Resolve<ISceneManagementService>();
    Disposer watching;
    int saves = 0;
    Resolve<ISavegameService>().OnBeforeSave().Subscribe([&] { ++saves; }).AddTo(watching);
    Resolve<IPauseService>().Pause();
    scenes.SwitchToMainScene();
    // Asked for while the first switch is under way; were it honoured, the game would end in
    // another scene than Main.
    scenes.SwitchToGameplayScene();
    WaitUntil([&] { return !scenes.Loading(); }, "the switch");
    EXPECT_EQ(scenes.CurrentSceneIndex().Value(), SceneIndex::Main);
    EXPECT_FALSE(Resolve<IPauseService>().IsPaused());
    EXPECT_EQ(saves, 1);
}

TEST_F(ScenesTest, AFailedLoadUncoversTheScreenAndAllowsAnother) {
    // The main screen's presenters ask for this as their scope starts.
    auto& links = Resolve<ILinkOpener>();
    // Shared with the binding below, so that clearing the flag here mends the same binding for the
    // second attempt. The real opener is resolved beforehand, as the binding hands it out.
    const auto isBroken = std::make_shared<bool>(true);
    InnermostScope().Parent()->BindTransient<ILinkOpener>([isBroken, &links](const InjectionContext&) -> ILinkOpener& {
        return *isBroken ? throw InjectionError("broken") : links;
    });
    EnterScene(*this, SceneIndex::Main);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(Find("LoadingScreenView") || Shows("Loading"));

    *isBroken = false;
    EnterScene(*this, SceneIndex::Main);
    EXPECT_TRUE(TryResolve<IInboxModel>());
}

} // namespace

} // namespace brackwold
