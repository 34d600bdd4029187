/*
 * Holds the state of a run and moves it from wave to wave. The constructor places the run at its
 * first or its stored wave, and Initialize connects the clock and the kill counter. After that
 * StartWave opens a wave, Advance adds frame time to it, and CompleteWave closes it and tells
 * listeners, with one more event after the last wave. Callers decide when to start and complete.
 * Since listeners run inside these calls and read the model back, the order of the writes matters.
 */
#include "game/run/level/level_model.h"

#include "game/app/audio/audio_config.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/time/i_time_provider.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_weapon_model.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/player/i_player_health_model.h"

namespace brackwold {
namespace {

// Advance holds progress below 1, which CompleteWave sets. With a SurviveDuration of 60, a wave
// still running at 75 seconds gives 1.25 and is shown as 0.99.
constexpr float MaxProgressOfRunningWave = 0.99f;

} // namespace

LevelModel::LevelModel() {
    // Resume has to come first, because the wave data and the remaining time below depend on the
    // index and wave time it restores. A 60 second wave stored at 25 seconds starts with 35 left.
    if (const RunSavegame* run = _progress.ResumableRun())
        Resume(*run);
    _waveData.Set(&LevelConfig().GetWaveData(_waveIndex.Value()));
    _remainingSurvivalTime.Set(_waveData.Value()->SurviveDuration - _waveTime.Value());
}

void LevelModel::Initialize() {
    _time.OnUpdate().Changes().Subscribe([this](const TimeData& time) { Advance(time.DeltaTime); }).AddTo(_disposer);
    _events.OnEnemyDied().Subscribe([this] { _enemiesDefeated.Set(_enemiesDefeated.Value() + 1); }).AddTo(_disposer);
}

int LevelModel::CurrentChapterForAnalytics() const {
    return GameMode() == GameMode::Adventure ? _state.Adventure().Stage : CurrentChapter();
}

bool LevelModel::IsHardLevel() const {
    return GameMode() == GameMode::Hard || (GameMode() == GameMode::Adventure && _state.Adventure().Settings.IsHard);
}

// Empty for the modes not listed, such as Dungeon and Arena. A boss event counts as Forest
// whatever chapter is selected.
std::optional<AreaType> LevelModel::TryGetCurrentArea() const {
    switch (GameMode()) {
    case GameMode::Normal:
    case GameMode::Hard: return _info.AreaData().Type;
    case GameMode::GuildMission: return _state.GuildMission().Settings.AreaType;
    case GameMode::Adventure: return _state.Adventure().Settings.AreaType;
    case GameMode::BossEvent: return AreaType::Forest;
    default: return std::nullopt;
    }
}

WaveReport LevelModel::Report() const {
    // The index counts from 0 and reports count from 1, so index 4 is wave 5. The health bar index
    // below is shifted the same way.
    const int number = _waveIndex.Value() + 1;
    WaveReport report{GameMode(),        CurrentChapterForAnalytics(), number, _waveType, number == WaveCount(),
                      _waveTime.Value(), _state.SelectedHero()};
    if (GameMode() == GameMode::BossEvent) {
        report.League = _state.BossEvent().League;
        report.BossEventLevel = _bossEventDamage->CurrentHealthBarIndex().Value() + 1;
    }
    return report;
}

void LevelModel::StartWave() {
    // Must be read before the cleared flag is reset below. The resuming flag stays set for the
    // whole run, so the cleared flag is what tells the stored wave, which keeps its time, from
    // later waves, which start at 0.
    const bool continuesStoredWave = _isResumingDungeonRun && !_isWaveCleared.Value();
    if (_isWaveCleared.Value()) {
        // The index moves here and not in CompleteWave, so between waves it still names the
        // finished one. The limit keeps it on the last wave.
        const int next = std::min(_waveIndex.Value() + 1, WaveCount() - 1);
        SetWaveTypes(next);
        _wavePhase = WavePhaseType::Default;
        _isWaveCleared.Set(false);
        _waveIndex.Set(next);
    }
    const brackwold::LevelWaveData& wave = LevelConfig().GetWaveData(_waveIndex.Value());
    if (!continuesStoredWave) {
        _waveTime.Set(0);
        // A coin rush leaves the remaining time as it was, and Advance does not count it down
        // either.
        if (_waveType != WaveType::CoinRush)
            _remainingSurvivalTime.Set(wave.SurviveDuration);
    }
    _waveProgress.Set(_waveTime.Value() / wave.SurviveDuration);
    _waveData.Set(&wave);
    // Set after the wave time was reset, so a listener of the time, such as
    // LevelPresenter::CheckWaveEnd, does not judge the new wave by that reset.
    _waveInProgress = true;
    // Published once the index, data and progress are those of the new wave.
    // LevelPerformanceMarkerSender watches for progress above 0.5 from here on, and would react at
    // once to the 1 left by the previous wave.
    _events.OnWaveStarted().OnNext(_waveIndex.Value() + 1);
    _analytics.TrackWaveStart(Report());
}

void LevelModel::CompleteWave(bool trackComplete) {
    // Makes a repeated call harmless. The flag is cleared before the event goes out, so a listener
    // that completes the wave again also stops here.
    if (!_waveInProgress)
        return;
    // Taken before any listener runs, so the event, the analytics and the top wave agree on the
    // same numbers.
    const WaveReport wave = Report();
    _waveProgress.Set(1);
    _waveInProgress = false;
    _events.OnWaveComplete().OnNext(
        {wave.WaveNumber, wave.PlayTime, CurrentChapter(), _waveType, wave.IsLastWave, wave.Hero});
    if (trackComplete)
        _analytics.TrackWaveComplete(wave);
    _progress.TrySetTopWave(CurrentChapter(), wave.WaveNumber, GameMode());
    // The top wave is already recorded when this wakes the LevelPresenter listener that persists
    // the run.
    _isWaveCleared.Set(true);
    if (wave.IsLastWave)
        PublishRunCompleted();
}

void LevelModel::CompleteRun() {
    // A hero can fall, and the run end, while the opening still runs: the first wave then ends unplayed, so the run
    // still reaches its result instead of waiting for a wave that a fallen hero never starts.
    if (!_waveInProgress && !_isWaveCleared.Value())
        _waveInProgress = true;
    // The wave count is also the number of the last wave: with 20 waves the index becomes 19 and
    // the report says wave 20, which completes the run.
    SkipToWave(WaveCount());
}

void LevelModel::PlayMusic() {
    if (GameMode() == GameMode::Adventure)
        return _audio.PlayMusic(_audioConfig.AdventureMusic);
    // Reads the type from the wave data, which the constructor has already set, so music can be
    // chosen before the first StartWave.
    const GameplayMusicSettings& music = _audioConfig.GetGameplayMusic(_state.SelectedHero(), CurrentChapter());
    _audio.PlayMusic(_waveData.Value()->WaveType == WaveType::Boss ? music.FinalWave : music.NormalWave);
}

void LevelModel::SkipToWave(int waveNumber) {
    // Takes a number counted from 1, unlike the index it sets.
    _waveIndex.Set(waveNumber - 1);
    CompleteWave(true);
}

void LevelModel::ResetTime() {
    _runTime.Set(0);
    _waveTime.Set(0);
    _waveProgress.Set(0);
    _remainingSurvivalTime.Set(_waveData.Value()->SurviveDuration);
}

void LevelModel::Resume(const RunSavegame& run) {
    // The level may have had more waves when the run was stored.
    _waveIndex.Set(std::clamp(run.HighestWave, 0, WaveCount() - 1));
    SetWaveTypes(_waveIndex.Value());
    _enemiesDefeated.Set(run.TotalKillsDone);
    _runTime.Set(run.RunTime);
    // Only for modes that IsEvent accepts is the time within the wave restored. In the others the
    // stored wave starts from 0.
    _isResumingDungeonRun = IsEvent(GameMode());
    if (_isResumingDungeonRun)
        _waveTime.Set(run.WaveTime);
}

void LevelModel::SetWaveTypes(int index) {
    _waveType = LevelConfig().GetWaveData(index).WaveType;
    // The last wave has no successor, so it reports its own type as the next one.
    _nextWaveType = LevelConfig().GetWaveData(std::min(index + 1, WaveCount() - 1)).WaveType;
}

void LevelModel::Advance(float deltaTime) {
    if (!_waveInProgress || _playerHealth->IsDead().Value())
        return;
    // Setting the time can end the wave within this very call, because LevelPresenter checks for
    // the end whenever it changes. That is why the flag is tested again below: without it the
    // final progress of 1 would be overwritten with at most 0.99.
    _waveTime.Set(_waveTime.Value() + deltaTime);
    _runTime.Set(_runTime.Value() + deltaTime);
    if (_waveInProgress)
        _waveProgress.Set(std::min(_waveTime.Value() / _waveData.Value()->SurviveDuration, MaxProgressOfRunningWave));
    if (_waveType != WaveType::CoinRush)
        _remainingSurvivalTime.Set(std::max(_remainingSurvivalTime.Value() - deltaTime, 0.0f));
}

void LevelModel::PublishRunCompleted() {
    int evolved = 0;
    for (const auto& [id, weapon] : _powerUps->Weapons())
        evolved += weapon->IsEvolved().Value() ? 1 : 0;
    _events.OnRunCompleted().OnNext(
        {GameMode(), CurrentChapter(), _info.AreaData().Type, _info.IsLastChapterOfArea(), evolved});
}

} // namespace brackwold
