/*
 * Runs the HUD in a live run: stat displays, the camera, floating texts and banners. Tests act
 * through the presenter, the spawner or script commands, wait for the animations, then read the
 * views themselves. Several checks sample the state both during and after a change, because the
 * risk lies in animations that overlap. The clock's text format is tested without a game.
 */
#include "engine/canvas/widget.h"
#include "engine/text/world_label.h"
#include "game/powerups/enemy_damaged_event.h"
#include "game/run/hud/camera/game_camera_view.h"
#include "game/run/hud/camera/i_gameplay_camera_presenter.h"
#include "game/run/hud/floating_text/floating_text_view.h"
#include "game/run/hud/floating_text/i_floating_text_spawner.h"
#include "game/run/hud/gameplay_hud_view.h"
#include "game/run/hud/hud_stat_view.h"
#include "game/run/hud/hud_wave_banner_view.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/player_hero_view.h"
#include "tests/game/run_fixture.h"

namespace brackwold {

using HudTest = RunTest;
using HudLayoutTest = GameTest;

TEST_F(HudTest, TheClockFlipsToTheEnemiesWhenTimeIsUp) {
    GameplayHudView& hud = Resolve<GameplayHudView>();
    EXPECT_TRUE(hud.TimeStatView->Visible());
    EXPECT_FALSE(hud.EnemiesStatView->Visible());

    // Leaves an enemy on the field when the time runs out, so there is something for the other
    // stat to count.
    Play("spawn ogre 1");
    Resolve<ILevelModel>().FastForwardSurvivalTime();
    Wait(1.7f);
    EXPECT_FALSE(hud.TimeStatView->Visible());
    EXPECT_TRUE(hud.EnemiesStatView->Visible());
    // The scale must be back to exactly one after the flip, or the stat would stay squashed or
    // stretched.
    EXPECT_EQ(hud.EnemiesStatView->LocalScale(), Vec2::One());
}

TEST_F(HudTest, AStatEndsOnItsLatestText) {
    HudStatView& stat = *Resolve<GameplayHudView>().CoinsStatView;
    stat.SetVisible(true);
    for (const char* text : {"701", "702", "703"}) {
        // The updates come 0.1 s apart, so a new text can arrive while the previous one is still
        // being animated. Whatever was interrupted, the last one has to win.
        stat.UpdateText(text, true);
        Wait(0.1f);
    }
    Wait(0.5f);
    Play("expect 703");
}

TEST(HudTimeTest, ClocksTruncateToWholeSecondsAndCountMinutesPastTheHour) {
    // Fractions are cut, not rounded, so 59.9 stays at 0:59. There is no hour field: 3725 s is 62
    // * 60 + 5 and reads 62:05. Negative time is held at 0:00.
    const std::pair<double, const char*> cases[] = {{0, "0:00"},     {59.9, "0:59"},  {61, "1:01"},
                                                    {3599, "59:59"}, {3725, "62:05"}, {-3, "0:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(HudStatView::TimeText(seconds), text) << seconds;
}

TEST_F(HudTest, TheCameraKeepsInsideARoomAndSettlesAfterAShake) {
    IGameplayCameraPresenter& presenter = Resolve<IGameplayCameraPresenter>();
    const GameCameraView& camera = Resolve<GameCameraView>();
    // The room is 6 wide and the camera settles at its middle, (2 + 8) / 2 = 5. It is tall, so
    // there the view's lower edge stops at the room's, -3.
    presenter.SetWorldBounds({{2, -3}, {8, 100}});
    Wait(0.05f);
    const Vec2 rest = camera.Position();
    EXPECT_FLOAT_EQ(rest.X, 5);
    EXPECT_FLOAT_EQ(camera.Bounds().Min.Y, -3);

    presenter.Shake(5, 1);
    // Asked for before any time passes, so the two shakes overlap. The camera must return to the
    // same rest position after both, without a leftover offset.
    presenter.Shake(0.3f, 1);
    Wait(0.05f);
    EXPECT_GT(Distance(camera.Position(), rest), 0.01f);
    Wait(1);
    EXPECT_LT(Distance(camera.Position(), rest), 0.01f);
}

TEST_F(HudTest, FloatingTextsAreLimitedAndComeBack) {
    // Spawns 250 texts in one go and counts the active ones, since views that are inactive may
    // remain under the parent. The cap of 200 must hold on the second flood as well, once the
    // first has had time to end.
    const auto flood = [this] {
        for (int count = 0; count < 250; ++count)
            Resolve<IFloatingTextSpawner>().Spawn({}, "1", {}, 0.1f);
        const auto views = Resolve<PlayerHeroView>().GetNode().Parent()->GetAllInChildren<FloatingTextView>();
        return std::ranges::count_if(views, &FloatingTextView::IsActive);
    };
    EXPECT_EQ(flood(), 200);
    Wait(0.6f);
    EXPECT_EQ(flood(), 200);
}

// A boss or a crowd takes many hits in one place. They add up in one number while it is young, which counts up,
// rather than piling into a stack of numbers; one farther off, or of another kind, has a number of its own.
TEST_F(HudTest, HitsInOnePlaceAddUpInOneNumber) {
    IFloatingTextSpawner& spawner = Resolve<IFloatingTextSpawner>();
    const auto shown = [this] {
        std::vector<std::string> texts;
        for (const FloatingTextView* view :
             Resolve<PlayerHeroView>().GetNode().Parent()->GetAllInChildren<FloatingTextView>())
            if (view->IsActive())
                texts.push_back(view->GetNode().GetInChildren<WorldLabel>()->Text());
        // Sorted because the order of the views in the scene is not what is being tested.
        std::ranges::sort(texts);
        return texts;
    };
    constexpr Vec2 Boss{10, 10};
    EnemyDamagedEvent hit{.Damage = 55};
    // Twelve hits of 55 within 0.6 s make the 660 expected below.
    for (int count = 0; count < 12; ++count) {
        spawner.OnEnemyDamaged(hit, Boss);
        Wait(0.05f);
    }
    // Same kind but 6 units away, so it gets its own 55. The critical hit after it is in the right
    // place but of another kind and shows as 55!.
    spawner.OnEnemyDamaged(hit, Boss + Vec2{6, 0});
    hit.CriticalHitMultiplier = 2;
    spawner.OnEnemyDamaged(hit, Boss);
    EXPECT_EQ(shown(), (std::vector<std::string>{"55", "55!", "660"}));
    // A second later the total is no longer young: the next hit starts a number of its own.
    Wait(1.2f);
    hit.CriticalHitMultiplier = 1;
    spawner.OnEnemyDamaged(hit, Boss);
    // Just the new number is left: the three older ones have gone, and the hit did not turn 660
    // into 715.
    EXPECT_EQ(shown(), (std::vector<std::string>{"55"}));
}

TEST_F(HudLayoutTest, TheBannersMakeWayForTheHostedViews) {
    // The coin rush puts its tall bar above the quest tracker, where the experience bar stood.
    StartRun(*this, {.Wave = 10});
    // Puts content into both hosts before the banners appear; the count at the end of the loop
    // relies on it.
    Play("crystal Freeze \n potion Rage \n wait 0.6");
    GameplayHudView& hud = Resolve<GameplayHudView>();
    // Forget leaves the banner running without waiting for it, so both can be on the screen
    // together when they are measured.
    hud.WaveBanner().ShowDontHide("692 bonus coins").Forget();
    hud.BlinkingWaveBanner().Show("Big wave").Forget();
    Wait(0.6f);

    const Rect wave = hud.WaveBanner().GetNode().Get<Widget>()->WorldRect();
    const Rect blinking = hud.BlinkingWaveBanner().GetNode().Get<Widget>()->WorldRect();
    EXPECT_FALSE(wave.Overlaps(blinking));
    for (const Node* host : {&hud.TopHost(), &hud.SideHost()}) {
        int hosted = 0;
        for (const Node* child : host->Children()) {
            if (!child->IsActive())
                continue;
            ++hosted;
            const Rect rect = child->Get<Widget>()->WorldRect();
            EXPECT_FALSE(rect.Overlaps(wave)) << host->Name() << "/" << child->Name();
            EXPECT_FALSE(rect.Overlaps(blinking)) << host->Name() << "/" << child->Name();
        }
        // Guards against an empty host, for which the overlap checks would pass without testing
        // anything.
        EXPECT_GE(hosted, 1) << host->Name();
    }
}

} // namespace brackwold
