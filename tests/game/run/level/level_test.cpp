/*
 * Plays runs through the game's own models and checks the life of a level: how waves end and pay,
 * the coin rush after the boss, the run clock, the floor, revives, and the energy that a run
 * costs. Tests enter with StartRun, or with TryPlayChapter where the payment itself matters, and
 * then move time on with Step, Wait or WaitUntil. Coin payments are checked as differences from a
 * balance read just before.
 */
#include "engine/audio/audio_mixer.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/app/stats/stat_modifier.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/meta/chapters/backgrounds/i_level_background_presenter.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/meta/chapters/i_chapter_scaling_model.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_presenter.h"
#include "game/run/level/i_level_revive_model.h"
#include "game/run/level/i_level_reward_model.h"
#include "game/run/level/i_level_starter_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_level_model.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/run/player/player_hero_view.h"
#include "tests/game/run_fixture.h"
#include "tests/game/stat_bonus.h"

namespace brackwold {
namespace {

// Both waves are counted from one, while the table of wave rewards is keyed from zero: the bonus
// wave's payment is found at BonusWave - 1, which is 9.
constexpr int BossWave = 9;
constexpr int BonusWave = 10;

class LevelTest : public GameTest {
protected:
    ILevelModel& Level() const { return Resolve<ILevelModel>(); }
    ILevelRewardModel& Rewards() const { return Resolve<ILevelRewardModel>(); }
    std::int64_t Holding(CurrencyType currency) const {
        return Resolve<ICurrenciesPersistence>().GetCurrency(currency).Value();
    }

    void AwaitScene(SceneIndex scene) {
        const auto& scenes = Resolve<ISceneManagementService>();
        WaitUntil([&] { return !scenes.Loading() && scenes.CurrentSceneIndex().Value() == scene; }, "the scene");
    }

    // Enters by the way that charges energy, which the tests of refunds need. The second wait
    // reads the level model, so it comes after the gameplay scene has become the current one.
    void PayAndEnter() {
        Resolve<ILevelStarterModel>().TryPlayChapter(1, GameMode::Normal);
        AwaitScene(SceneIndex::Gameplay);
        WaitUntil([&] { return Level().WaveInProgress(); }, "the wave");
    }
};

TEST_F(LevelTest, AWaveEndsWithItsLastEnemyPaysAndWaitsForThePlayer) {
    StartRun(*this);
    const std::int64_t coins = Holding(CurrencyType::Coins);
    Level().FastForwardSurvivalTime();
    Step();
    // Running out of time does not clear the wave; it only moves it to this phase, and the enemies
    // still alive have to go first.
    EXPECT_EQ(Level().WavePhase(), WavePhaseType::FinishThem);
    RemoveEnemies(*this);
    Step();
    EXPECT_TRUE(Level().IsWaveCleared().Value());
    EXPECT_GT(Rewards().CoinRewardPerWave().GetValue(0), 0);
    // The wave's coins are in the balance before the player taps anything. The first wave has key
    // 0 in the reward table but counts as 1 in the progress below.
    EXPECT_EQ(Holding(CurrencyType::Coins), coins + Rewards().CoinRewardPerWave().GetValue(0));
    EXPECT_EQ(Resolve<IProgressPersistence>().Normal().HighestWaveNumberCompleted(), 1);

    const float runTime = Level().RunTime().Value();
    Tap("startButton");
    // The run clock stands still between waves, so the time that the player takes to go on is not
    // counted.
    EXPECT_EQ(Level().RunTime().Value(), runTime);
    WaitUntil([&] { return Level().WaveInProgress(); }, "the second wave");
    EXPECT_EQ(Level().CurrentWaveIndex().Value(), 1);
    EXPECT_EQ(Level().WavePhase(), WavePhaseType::Default);
    // The rewards of the last wave are emptied once the next one is in play; kept, they would be
    // shown or counted again with it.
    EXPECT_TRUE(Rewards().RewardsReceivedLastWave().empty());
}

// The wave's time running out calls for the last enemies with a sting of its own; the fanfare waits for the wave's end.
TEST_F(LevelTest, FinishThemHasItsOwnCallAndTheClearedWaveItsFanfare) {
    StartRun(*this);
    const auto& mixer = Resolve<AudioMixer>();
    Level().FastForwardSurvivalTime();
    Step();
    ASSERT_EQ(Level().WavePhase(), WavePhaseType::FinishThem);
    EXPECT_EQ(mixer.CountPlaying("complete_wave_1"), 1);
    // The two sounds differ only in the ending of their names, so this also shows that the fanfare
    // has not started along with the call.
    EXPECT_EQ(mixer.CountPlaying("complete_wave"), 0);
    RemoveEnemies(*this);
    Step();
    ASSERT_TRUE(Level().IsWaveCleared().Value());
    EXPECT_EQ(mixer.CountPlaying("complete_wave"), 1);
}

TEST_F(LevelTest, TheBossRoomGivesWayToACoinRushThatPaysAtItsEnd) {
    StartRun(*this, {.Chapter = 2, .Wave = BossWave});
    auto& background = Resolve<ILevelBackgroundPresenter>();
    EXPECT_TRUE(background.IsSingleRoom());
    RemoveEnemies(*this);
    Tap("startButton");
    WaitUntil([&] { return Level().WaveInProgress(); }, "the coin rush");
    EXPECT_FALSE(background.IsSingleRoom());

    const std::int64_t coins = Holding(CurrencyType::Coins);
    const float health = Resolve<IChapterScalingModel>().EnemyHealthFactor();
    Rewards().PickUpCoin();
    Wait(1);
    EXPECT_GT(Resolve<IChapterScalingModel>().EnemyHealthFactor(), health);
    // A coin picked up during the rush is held back: the balance stays as it was until
    // CompleteWave pays the whole sum, which the last line checks to the coin.
    EXPECT_EQ(Holding(CurrencyType::Coins), coins);
    Level().CompleteWave(true);
    EXPECT_TRUE(Level().IsLevelCompleted());
    EXPECT_GT(Rewards().CoinRewardPerWave().GetValue(BonusWave - 1), 0);
    EXPECT_EQ(Holding(CurrencyType::Coins), coins + Rewards().CoinRewardPerWave().GetValue(BonusWave - 1));
}

TEST_F(LevelTest, AHeroWhoStandsStillDiesAndTheClocksStop) {
    StartRun(*this, {.Wave = 4});
    // Without experience no level-up choice opens. Such a choice pauses the run, and the hero
    // would then not die while the test waits.
    Resolve<IDebugPlayerLevelModel>().SetIgnoreExperienceGain(true);
    WaitUntil([&] { return Resolve<IPlayerHealthModel>().IsDead().Value(); }, "the hero's death");
    const float runTime = Level().RunTime().Value();
    Wait(0.5f);
    EXPECT_EQ(Level().RunTime().Value(), runTime);
}

TEST_F(LevelTest, TheFloorFollowsTheHero) {
    StartRun(*this);
    const Vec2 farAway{70, -45};
    Resolve<PlayerHeroView>().SetPosition(farAway);
    Step(10);
    const auto slices = Resolve<ILevelBackgroundPresenter>().BackgroundSlices();
    // The number of slices stays at 25 however far the hero goes, so slices have to be moved to
    // him. The corners below span a square of 60 by 60 around him; the first, for example, is {40,
    // -75}.
    EXPECT_EQ(slices.size(), 25u);
    for (const Vec2 corner : {Vec2{-30, -30}, Vec2{30, 30}, Vec2{-30, 30}, Vec2{30, -30}}) {
        EXPECT_TRUE(std::ranges::any_of(slices, [&](const LevelBackgroundSliceView* slice) {
            return Rect::FromCenter(slice->Position(), slice->Size()).Contains(farAway + corner);
        }));
    }
}

TEST_F(LevelTest, BonusesRaiseRewardsAndTheAdDoublesThem) {
    StartRun(*this);
    RaiseStat(*this, StatType::ScrollsBonus, 0.25);
    Rewards().AddRewards(CurrencyType::EquipmentScrollsRing, 3);
    Rewards().MultiplyRewards();
    // Three scrolls with a bonus of 0.25 make 3.75. Doubling gives 8 whether the rounding comes
    // before it (4 twice) or after it (7.5 rounded up); cutting the fraction off would give 6 or
    // 7.
    EXPECT_EQ(Rewards().RewardsReceivedTotal().GetValue(CurrencyType::EquipmentScrollsRing), 8);
}

TEST_F(LevelTest, TheFirstCoinRushWaitsForItsLessonToBeDismissedByATouchOrAKey) {
    for (const char* dismissal : {"tap-at 540 1500", "key left"}) {
        StartRun(*this, {.Wave = BossWave});
        RemoveEnemies(*this);
        // Four seconds pass without a wave, against a limit of 2 after the dismissal, so it is the
        // lesson that holds the rush back. The second pass relies on a new StartRun showing the
        // lesson again.
        Play("until startButton \n tap startButton \n wait 4");
        EXPECT_FALSE(Level().WaveInProgress());
        Play(dismissal);
        WaitUntil([&] { return Level().WaveInProgress(); }, "the coin rush", 2);
    }
}

TEST_F(LevelTest, RevivesAreFreeThenForAnAdThenEverDearer) {
    StartRun(*this);
    RaiseStat(*this, StatType::FreeRevives, 1);
    auto& revives = Resolve<ILevelReviveModel>();
    const int firstPrice = revives.GemsCostToRevive();
    EXPECT_FALSE(revives.ShouldShowAdRevive());
    revives.IncreaseReviveCount();
    EXPECT_TRUE(revives.ShouldShowAdRevive());
    // Using up the free revive leaves the gem price alone; the next one, counted after the ad
    // became available, raises it.
    EXPECT_EQ(revives.GemsCostToRevive(), firstPrice);
    revives.IncreaseReviveCount();
    EXPECT_FALSE(revives.ShouldShowAdRevive());
    EXPECT_GT(revives.GemsCostToRevive(), firstPrice);

    // The balance is one gem more than a single revive costs. Two calls in a row, neither awaited,
    // may take the price only once, which leaves 1.
    Resolve<ICurrenciesPersistence>().SetAmount(revives.GemsCostToRevive() + 1, CurrencyType::Gems);
    revives.TryReviveWithGems().Forget();
    revives.TryReviveWithGems().Forget();
    EXPECT_EQ(Holding(CurrencyType::Gems), 1);
}

TEST_F(LevelTest, ADoubleTapPaysOnceAndAnEarlyQuitRefundsIt) {
    const std::int64_t energy = Holding(CurrencyType::Energy);
    auto& starter = Resolve<ILevelStarterModel>();
    starter.TryPlayChapter(1, GameMode::Normal);
    const std::int64_t afterPaying = Holding(CurrencyType::Energy);
    // The second tap comes while the first one's start is still under way, and it must neither
    // charge again nor start another run.
    starter.TryPlayChapter(1, GameMode::Normal);
    EXPECT_LT(afterPaying, energy);
    EXPECT_EQ(Holding(CurrencyType::Energy), afterPaying);
    AwaitScene(SceneIndex::Gameplay);

    Resolve<ILevelPresenter>().QuitLevel();
    AwaitScene(SceneIndex::Main);
    EXPECT_EQ(Holding(CurrencyType::Energy), energy);
    // An early quit gives the energy back and leaves no trace in the count of runs either.
    EXPECT_EQ(Resolve<IProgressPersistence>().RunsStarted().Value(), 0);
}

TEST_F(LevelTest, ALateQuitRefundsNothingAndNoEnergyStartsNothing) {
    PayAndEnter();
    // With the energy set to zero after the payment, a refund of whatever size would show as a
    // balance above zero.
    Resolve<ICurrenciesPersistence>().SetAmount(0, CurrencyType::Energy);
    Play("strength 50 \n autoplay 12");
    ASSERT_GT(Level().RunTime().Value(), 10);
    Resolve<ILevelPresenter>().QuitLevel();
    AwaitScene(SceneIndex::Main);
    EXPECT_EQ(Holding(CurrencyType::Energy), 0);

    Resolve<ILevelStarterModel>().TryPlayChapter(1, GameMode::Normal);
    // A start without energy is refused before a scene begins to load, and the count stays at the
    // one run that was quit late.
    EXPECT_FALSE(Resolve<ISceneManagementService>().Loading());
    EXPECT_EQ(Resolve<IProgressPersistence>().RunsStarted().Value(), 1);
}

} // namespace

} // namespace brackwold
