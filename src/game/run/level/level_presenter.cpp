/*
 * Directs a run from the opening to the final panel, deciding when LevelModel starts and completes
 * its waves. Initialize prepares the stage and subscribes, and StartLevel begins the first wave
 * once the scene is ready. While a wave runs, each change of its time leads to CheckWaveEnd. A
 * completed wave leads to AfterWave, which either prepares the next one or opens the panel for the
 * completed chapter. Quitting is handled here too, with its refund, rewards and return to the main
 * screen.
 */
#include "game/run/level/level_presenter.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/app/scenes/i_screen_transition_service.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/item_catalog.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_view.h"
#include "game/meta/chapters/backgrounds/i_level_background_presenter.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/tutorial/i_tutorial_persistence.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/hud/camera/game_camera_view.h"
#include "game/run/hud/statistics/i_social_match_statistics_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_payment_model.h"
#include "game/run/level/i_run_resume_model.h"
#include "game/run/level/level_announcer.h"
#include "game/run/level/test_playground_preset.h"
#include "game/run/pickups/i_breakable_item_spawner.h"
#include "game/run/pickups/i_chest_pickup_model.h"
#include "game/run/pickups/i_magnet_item_effect.h"
#include "game/run/pickups/level_up/i_power_up_selection_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_level_model.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/run/player/player_hero_view.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/shop/battle_pass/i_battle_pass_level_reward_model.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

class ChapterCompletePanelView;
class WaveCompletePanelView;

namespace {

/// Seconds of the run's clock within which quitting refunds the entry.
constexpr float MaxRefundTime = 10;
constexpr float IntroZoomSeconds = 3;
constexpr float FadeSeconds = 0.3f;
constexpr float SettleSeconds = 0.5f;

} // namespace

void LevelPresenter::Initialize() {
    // AfterWave runs on by itself over many frames, so CompleteWave does not wait for its
    // announcements and panels.
    _events.OnWaveComplete().Subscribe([this] { AfterWave().Forget(); }).AddTo(_disposer);
    // A won wave is paid as it ends, and the place that a continued run comes back to moves past it in the same frame,
    // so that one save holds both: a game that dies before the next wave would otherwise play the wave, and be paid for
    // it, once more.
    _level.IsWaveCleared()
        .Skip(1)
        .Filter([this](bool cleared) { return cleared && _tutorial.IntroTutorialCompleted(); })
        .Subscribe([this] { _runResume.PersistProgress(); })
        .AddTo(_disposer);
    _scenes.OnSceneInitialized().First().Subscribe([this] { StartLevel().Forget(); }).AddTo(_disposer);
    // The playground's wave never ends, and the boss event ends its own.
    if (_level.GameMode() != GameMode::TestPlayground && _level.GameMode() != GameMode::BossEvent)
        _level.WaveTime().Subscribe([this] { CheckWaveEnd(); }).AddTo(_disposer);
    _audio.StopMusic();
    // The model has its wave data since its construction, so a run resumed at a boss wave gets its
    // boss here. The boss has to exist before the wave starts, because a boss wave without enemies
    // counts as won.
    SetStage(*_level.LevelWaveData().Value());
    _level.PlayMusic();
}

Task<> LevelPresenter::StartWave() {
    // The run may have ended during the opening, or ends during the announcement.
    const auto hasEnded = [this] { return _level.IsLevelCompleted() || _level.IsGameOver(); };
    if (hasEnded())
        co_return;
    // In a break the index still names the finished wave, so 1 is added: index 4, cleared,
    // announces wave 6. Before the first wave nothing is cleared, and index 0 announces wave 1.
    const int index = _level.CurrentWaveIndex().Value() + (_level.IsWaveCleared().Value() ? 1 : 0);
    co_await _announcer.AnnounceWave(_level.LevelConfig().GetWaveData(index).WaveType, index + 1);
    if (hasEnded())
        co_return;
    // The model goes first, because PlayMusic chooses by the wave data that StartWave sets.
    _level.StartWave();
    _level.PlayMusic();
}

bool LevelPresenter::IsQuitRefunded() const {
    // The run's clock stands still outside waves, so time spent in the opening does not use up the
    // limit. Exactly 10 seconds still counts.
    return _level.RunTime().Value() <= MaxRefundTime;
}

void LevelPresenter::QuitLevel() {
    // A quit is ignored while a scene is already loading, so it cannot be handled a second time
    // during the switch.
    if (_scenes.Loading())
        return;
    if (!_tutorial.IntroTutorialCompleted())
        SkipTutorial();
    // Decided once, so that the statistics and the refund below follow the same answer.
    const bool isRefundable = IsQuitRefunded();
    if (!isRefundable)
        _matchStatistics.Track(_level.GameMode(), _level.CurrentChapter(), false);
    _analytics.TrackWaveQuit(_level.Report());
    _progress.ClearRun();
    if (isRefundable) {
        _payment.TryToRefund(_level.GameMode());
    } else if (_level.GameMode() == GameMode::Dungeon) {
        // The run goes on between waves, as after a won wave, which leaves no enemy: a boss left behind would fight on
        // in a room that the next wave takes away.
        for (const SpawnedEnemy& enemy : std::vector(_enemies.SpawnedEnemies()))
            enemy.Model->Deactivate();
        // Passing false keeps a wave already tracked as quit from being tracked as completed too.
        // The scene is not switched here, as OnWaveComplete takes the run on to AfterWave.
        return _level.CompleteWave(false);
    } else if (_tutorial.IntroTutorialCompleted()) {
        // The index equals the number of waves before this one: quitting during wave 5 passes 4.
        _battlePass.GiveFailRewards(_level.CurrentWaveIndex().Value());
    }
    _scenes.SwitchToMainScene();
}

Task<> LevelPresenter::StartLevel() {
    if (_level.GameMode() == GameMode::Arena || _level.GameMode() == GameMode::BossEvent) {
        _camera.SetZoom(_camera.GetDefaultSizeForMode(_level.GameMode()), IntroZoomSeconds);
        // Lasts as long as the zoom, so the first wave is not announced before the camera has
        // arrived.
        co_await AwaitSeconds(IntroZoomSeconds);
    }
    // The preset decides whether level-ups count, so it comes before the starting upgrades.
    if (_level.GameMode() == GameMode::TestPlayground)
        _playgroundPreset.Apply();
    QueueStartingUpgrades();
    co_await StartWave();
}

void LevelPresenter::QueueStartingUpgrades() {
    // Starting upgrades belong to a fresh run. The index rules out runs resumed at a later wave,
    // and the resuming flag catches one resumed within its first wave, where the index is 0.
    if (_level.CurrentWaveIndex().Value() > 0 || _level.IsResumingDungeonRun() ||
        (_debugPlayerLevel && _debugPlayerLevel->IgnoreExperienceGain()))
        return;
    // The cast drops fractions, so 2.9 gives two upgrades, and a value below 1 gives none.
    for (int left = static_cast<int>(_stats.Get(StatType::StartingUpgrades).Value()); left > 0; --left)
        _selection.QueueUpgrade();
}

void LevelPresenter::CheckWaveEnd() {
    // The wave time also changes when StartWave or ResetTime sets it to 0, which may happen while
    // no wave runs.
    if (!_level.WaveInProgress())
        return;
    if (_level.WaveType() == WaveType::CoinRush) {
        // A level with a coin rush wave must have a BonusWaveConfig, since value() throws on an
        // empty optional.
        if (_level.WaveTime().Value() >= _level.LevelConfig().BonusWaveConfig.value().MaxCoinRushDuration)
            _level.CompleteWave(true);
    } else if (_level.WaveType() == WaveType::Boss || _level.WavePhase() == WavePhaseType::FinishThem) {
        // Boss waves and the FinishThem phase have no time limit here and end with the last enemy.
        if (_enemies.EnemyCount() < 1)
            _level.CompleteWave(true);
    } else if (_level.HasReachedTheEndOfWave()) {
        // Happens once per wave, because the phase set there sends later checks into the branch
        // above.
        EnterFinishThem();
    }
}

void LevelPresenter::EnterFinishThem() {
    // Enemies out of sight are removed, so that the wave does not hang on them, but elite ones
    // stay and must be beaten. The loop walks a copy, so the list may change while enemies are
    // deactivated.
    for (const SpawnedEnemy& enemy : std::vector(_enemies.SpawnedEnemies())) {
        if (!enemy.View->IsVisible() && !enemy.Model->IsElite())
            enemy.Model->Deactivate();
    }
    _level.SetWavePhase(WavePhaseType::FinishThem);
    _announcer.AnnounceFinishThem().Forget();
}

Task<> LevelPresenter::AfterWave() {
    co_await _announcer.AnnounceWaveComplete();
    // After the last wave only open panels are waited for. Otherwise queued upgrades must be
    // chosen as well, before the next wave is prepared.
    co_await AwaitUntil(
        [this] { return _level.IsLevelCompleted() ? !_panels.AnyPanelsOpen().Value() : !IsPlayerBusy(); });
    if (!_level.IsLevelCompleted()) {
        co_await PrepareNextWave();
        co_return;
    }
    if (_level.GameMode() == GameMode::GuildMission && !_playerHealth.IsDead().Value())
        co_await SweepPickUps();
    _panels.Open<ChapterCompletePanelView>();
}

Task<> LevelPresenter::PrepareNextWave() {
    // The chest comes before the sweep, whose wait then also covers an upgrade or panel that the
    // chest brings up. A draw equal to the chance gives no chest.
    if (_stats.Get(StatType::ExtraBossChestOnWaveCompleteChance).Value() > _random.NextDouble())
        _chests.PickUpChest(EnemyDropItemType::Chest);
    co_await SweepPickUps();

    // The model moves its index only in StartWave, so the coming wave is one further. It exists,
    // because AfterWave does not come here once the level is completed.
    const LevelWaveData& next = _level.LevelConfig().GetWaveData(_level.CurrentWaveIndex().Value() + 1);
    if (next.WaveType == WaveType::CoinRush)
        _breakableItems.DespawnAll();
    // The second condition covers the way back out of a boss room. In both cases the hero is moved
    // and the stage changed while the screen is faded out of view, and other waves carry on where
    // the hero stands.
    if (next.WaveType == WaveType::Boss || _background.IsSingleRoom()) {
        co_await _transition.FadeIn(FadeSeconds);
        _hero.SetPosition({});
        SetStage(next);
        co_await _transition.FadeOut(FadeSeconds);
        co_await AwaitSeconds(SettleSeconds);
    }
    _panels.Open<WaveCompletePanelView>();
    // Again with what the sweep picked up.
    if (_tutorial.IntroTutorialCompleted())
        _runResume.PersistProgress();
}

Task<> LevelPresenter::SweepPickUps() {
    co_await _magnet.InitiateFinalMagnetism();
    // Collected items can queue upgrades or open panels, and the run waits until the player is
    // through with them.
    co_await AwaitUntil([this] { return !IsPlayerBusy(); });
    co_await AwaitSeconds(SettleSeconds);
}

void LevelPresenter::SetStage(const LevelWaveData& wave) {
    if (wave.WaveType == WaveType::Boss)
        _enemies.SpawnBoss(wave, _background.SwitchToSingleRoom());
    else
        _background.SwitchToLevelBackground();
}

bool LevelPresenter::IsPlayerBusy() const {
    return _selection.QueuedUpgradesCount().Value() > 0 || _panels.AnyPanelsOpen().Value();
}

void LevelPresenter::SkipTutorial() {
    // Leaving the tutorial early still moves the player on to the next normal chapter.
    _progress.Normal().IncrementCurrentChapter();
    const std::int64_t coinsPerWave =
        _level.ChapterData().GetMultiplierItemId(_catalog.GetCurrencyId(CurrencyType::Coins));
    // Sets the balance instead of adding to it, as if each wave had paid its coins: 50 per wave
    // over 20 waves makes it 1000.
    _currencies.SetAmount(coinsPerWave * _level.WaveCount(), CurrencyType::Coins);
}

} // namespace brackwold
