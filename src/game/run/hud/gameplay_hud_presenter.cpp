/*
 * Feeds the run's HUD from the models. Initialize sets up subscriptions that push changes to the
 * view, each handed to the disposer, while Tick polls the clock and the enemy count and writes
 * them only when the shown value changes. Every wave start lays the HUD out anew by game mode and
 * wave type. The boss event and arena collaborators are used only in their own modes.
 */
#include "game/run/hud/gameplay_hud_presenter.h"

#include "base/reactive/combine.h"
#include "engine/canvas/progress_bar.h"
#include "engine/text/label.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/probes/i_fps_provider.h"
#include "game/app/stats/i_stat.h"
#include "game/enemies/bosses/i_boss_health_model.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/backgrounds/i_level_background_provider.h"
#include "game/modes/arena/i_arena_mode_config.h"
#include "game/modes/boss_event/i_boss_event_config.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/game_mode_rules.h"
#include "game/run/hud/gameplay_hud_view.h"
#include "game/run/hud/hud_stat_view.h"
#include "game/run/hud/statistics/i_gameplay_statistics_model.h"
#include "game/run/hud/statistics/i_high_score_statistics_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_reward_model.h"
#include "game/run/pickups/level_up/i_power_up_selection_model.h"
#include "game/run/player/i_player_level_model.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

namespace {

constexpr float EnemiesFlipDelay = 1;

std::string WatchText(double seconds) {
    return InlineSprites::Watch + " " + HudStatView::TimeText(seconds);
}

bool HasSurvivalWaves(GameMode mode) {
    // Adventure is let through even where it counts as an event.
    return !IsEvent(mode) || mode == GameMode::Adventure;
}

} // namespace

void GameplayHudPresenter::Initialize() {
    _view.SetVignetteColor(_background.BackgroundConfig().VignetteColor);
    _bossHealth.Fraction()
        .Subscribe([this](float share) { _view.BossHealthSlider().SetValue(share); })
        .AddTo(_disposer);
    FollowExperience();
    FollowEarnings();
    FollowWaves();
    if (_level.GameMode() == GameMode::BossEvent)
        FollowBossEvent();
    if (_environment.IsDebugBuild())
        FollowDebugFigures();
}

void GameplayHudPresenter::Tick() {
    ShowTime();
    ShowEnemyCount();
}

void GameplayHudPresenter::FollowExperience() {
    _playerLevel.Level()
        .Subscribe([this](int level) { _view.LevelText->SetText(Formatter::LevelX(level)); })
        .AddTo(_disposer);
    // Experience, the level cap and queued upgrades may change several times in a frame; sampling
    // redraws the bar once, from the values current then.
    CombineLatestNonAlloc(_playerLevel.Experience(), _playerLevel.IsMaxLevel(), _selection.QueuedUpgradesCount())
        .SamplePerFrame()
        .Subscribe([this] {
            const bool isQueued = _selection.QueuedUpgradesCount().Value() > 0;
            // Keeps the division below from meeting a zero requirement.
            const auto required = static_cast<float>(std::max(1, _playerLevel.ExperienceToNextLevel()));
            _view.SetLevelHighlight(isQueued);
            // 30 of 120 experience fills a quarter. While an upgrade waits to be chosen the bar is
            // full instead, and the level cap does not show.
            _view.SetExperience(isQueued ? 1 : static_cast<float>(_playerLevel.Experience().Value()) / required,
                                !isQueued && _playerLevel.IsMaxLevel().Value());
        })
        .AddTo(_disposer);
}

void GameplayHudPresenter::FollowEarnings() {
    _rewards.CoinRushCoinsStat()
        .Current()
        .SamplePerFrame()
        .Subscribe(
            [this](double coins) { _view.CoinsStatView->UpdateText(Formatter::Amount(std::llround(coins)), true); })
        .AddTo(_disposer);
    _rewards.CollectedGuildPoints()
        .Base()
        .SamplePerFrame()
        .Subscribe([this](double points) {
            // Rounded up, so that 2.1 points show as 3, whereas coins go to the nearest whole.
            _view.GuildPointsStatView->UpdateText(Formatter::Amount(CeilToInt(points)), true);
        })
        .AddTo(_disposer);
}

void GameplayHudPresenter::FollowWaves() {
    // Also runs once on subscribing, without waiting for a wave to start.
    _events.OnWaveStarted().StartWith().Subscribe([this] { LayOutForWave(); }).AddTo(_disposer);
    // Fires once each time the survival time runs out: 0.2, -0.1, -0.4 gives a single switch. The
    // filter must follow DistinctUntilChanged; before it, only true would get through and the next
    // wave's end would be dropped as a repeat.
    _level.RemainingSurvivalTime()
        .Map([](float seconds) { return seconds <= 0; })
        .DistinctUntilChanged()
        .Filter([this](bool isOver) { return isOver && _level.WaveType() == WaveType::Normal; })
        .Subscribe([this] { _view.SwitchToStat(*_view.EnemiesStatView, EnemiesFlipDelay); })
        .AddTo(_disposer);
}

void GameplayHudPresenter::FollowBossEvent() {
    _bossFight->SecondsLeft()
        .Subscribe([this](double seconds) { _view.BossDungeonTimer->SetText(WatchText(seconds)); })
        .AddTo(_disposer);
    _bossFight->IsBossVulnerable().Subscribe([this](bool is) { _view.SetBossVulnerable(is); }).AddTo(_disposer);
    _bossFight->IsBossEnraged().Subscribe([this](bool is) { _view.SetBossEnraged(is); }).AddTo(_disposer);
    _bossDamage->DamageDealt()
        .SamplePerFrame()
        .Subscribe([this](double damage) {
            _view.BossDungeonHealthStatView->UpdateText(Formatter::Minified(std::nearbyint(damage)), true);
            _view.SetBossDungeonHealth(_bossDamage->CurrentHealthBarProgress());
        })
        .AddTo(_disposer);
    // Counted from 0, so index 0 has the header of level 1. The new bar is emptied here and filled
    // by the next sampled damage.
    _bossDamage->CurrentHealthBarIndex()
        .Subscribe([this](int index) {
            const BossEventHealthBarSprites bar = _bossConfig.GetHealthBarSettings(index);
            _view.SetBossDungeonBar(bar.Fill, bar.Border, bar.Icon);
            _view.SetBossDungeonHealth(0);
            _view.BossDungeonHealthStatView->SetHeader(Formatter::BossLevel(index + 1));
        })
        .AddTo(_disposer);
}

void GameplayHudPresenter::FollowDebugFigures() {
    _view.DebugText->SetActive(true);
    // Refreshed once per whole second of run time; the other figures are read at that moment.
    _level.RunTime()
        .Map([](float seconds) { return FloorToInt(seconds); })
        .DistinctUntilChanged()
        .Subscribe([this](int seconds) {
            _view.DebugText->SetText(
                fmt::format("{} fps   {} alive   {} killed   {} damage   {}", _fps.AverageFps(), _enemies.EnemyCount(),
                            Formatter::Amount(_statistics.EnemiesKilledCurrentWave().Value()),
                            Formatter::Amount(_highScore.TotalDamageDone()), HudStatView::TimeText(seconds)));
        })
        .AddTo(_disposer);
}

void GameplayHudPresenter::LayOutForWave() {
    const GameMode mode = _level.GameMode();
    const WaveType wave = _level.WaveType();
    const bool countsKills = mode == GameMode::Dungeon || mode == GameMode::Arena;

    // A switch still waiting from the last wave would otherwise change this layout.
    _view.CancelStatSwitch();
    _view.WaveText->SetActive(HasSurvivalWaves(mode));
    _view.WaveText->SetText(Formatter::WaveType(wave, _level.CurrentWaveIndex().Value() + 1));
    // Bonus waves hide the experience bar only in campaign modes.
    _view.XpBarRoot->SetActive(mode != GameMode::BossEvent && !(IsCampaign(mode) && _level.IsBonusWave()));
    _view.CoinsStatView->SetVisible(wave == WaveType::CoinRush);
    _view.BossStatView->SetVisible(wave == WaveType::Boss);
    _view.TimeStatView->SetVisible(HasSurvivalWaves(mode) && wave == WaveType::Normal);
    // In the other modes this stat starts hidden, and in a normal wave the end of the survival
    // time brings it in.
    _view.EnemiesStatView->SetVisible(countsKills);
    _view.TimerEventGroup->SetActive(countsKills || mode == GameMode::GuildMission || wave == WaveType::CoinRush);
    _view.GuildPointsStatView->SetVisible(mode == GameMode::GuildMission);
    _view.BossDungeonHealthStatView->SetVisible(mode == GameMode::BossEvent);
    // CountEnemies changes this header once enough are killed, so each wave must set it back.
    if (mode == GameMode::Arena)
        _view.EnemiesStatView->SetHeader(ScriptLocalization::enemies_left());
}

void GameplayHudPresenter::ShowTime() {
    // Guild missions and coin rushes show the time the wave has run, the rest what is left to
    // survive.
    const bool countsUp = _level.GameMode() == GameMode::GuildMission || _level.WaveType() == WaveType::CoinRush;
    const float time = (countsUp ? _level.WaveTime() : _level.RemainingSurvivalTime()).Value();
    // Stores the new second and compares it with the old: 59.9 to 59.2 writes nothing, 58.9 does.
    if (std::exchange(_lastSeconds, FloorToInt(time)) == FloorToInt(time))
        return;
    _view.TimerEvent->SetText(WatchText(time));
    _view.TimeStatView->UpdateTime(time);
}

void GameplayHudPresenter::ShowEnemyCount() {
    const int count = CountEnemies();
    if (std::exchange(_lastEnemyCount, count) != count)
        _view.EnemiesStatView->UpdateText(Formatter::Amount(count), true);
}

// The meaning depends on the mode: kills so far in a dungeon or boss event, kills still needed in
// the arena, and otherwise enemies alive.
int GameplayHudPresenter::CountEnemies() {
    const GameMode mode = _level.GameMode();
    if (mode == GameMode::Dungeon || mode == GameMode::BossEvent)
        return _level.EnemiesDefeatedCount();
    if (mode == GameMode::Arena) {
        // With 50 required and 48 defeated this returns 2; from 50 on the arena falls through to
        // the living, under a new header.
        if (const int required = _arenaConfig->EventsConfig().RequiredKillsCount() - _level.EnemiesDefeatedCount();
            required > 0)
            return required;
        _view.EnemiesStatView->SetHeader(ScriptLocalization::enemies());
    }
    // Dead enemies may still be listed as spawned, so they are left out.
    const auto isAlive = [](const SpawnedEnemy& enemy) { return !enemy.Model->IsDead(); };
    return static_cast<int>(std::ranges::count_if(_enemies.SpawnedEnemies(), isAlive));
}

} // namespace brackwold
