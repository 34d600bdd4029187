/*
 * Declares the model that the rest of a level reads its progress from and drives its waves
 * through. What the level consists of comes from ILevelInfoProvider, while clocks, wave position
 * and kills are kept here. Outsiders get the reactive values as const references, so changes go
 * through the methods that start, complete, skip or reset. A wave passes from not started to in
 * progress to cleared, and the next StartWave leads from cleared back to in progress.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/run/level/i_level_info_provider.h"
#include "game/run/level/i_level_model.h"
#include "game/services/analytics/i_analytics_service.h"

namespace brackwold {

class IAudioService;
class IBossEventDamageTrackingModel;
class IGameEventsModel;
class ILevelStateModel;
class IPlayerHealthModel;
class IPowerUpsPool;
class IProgressPersistence;
class ITimeProvider;
struct AudioConfig;
struct RunSavegame;

/// It decides nothing about when a wave ends. The order of its writes is a contract: listeners of OnWaveComplete run
/// before the wave counts as cleared, and those of OnRunCompleted after.
class LevelModel final : public ILevelModel, public ICheatLevelModel, public IInitializable {
public:
    LevelModel();
    void Initialize() override;

    brackwold::GameMode GameMode() const override { return _info.GameMode(); }
    int CurrentChapter() const override { return _info.CurrentChapter(); }
    int CurrentChapterForAnalytics() const override;
    const brackwold::ChapterData& ChapterData() const override { return _info.ChapterData(); }
    bool IsHardLevel() const override;
    std::optional<AreaType> TryGetCurrentArea() const override;
    bool IsResumingDungeonRun() const override { return _isResumingDungeonRun; }
    WaveReport Report() const override;

    const ReactiveProperty<float>& RunTime() const override { return _runTime; }
    const ReactiveProperty<float>& WaveTime() const override { return _waveTime; }
    const ReactiveProperty<float>& RemainingSurvivalTime() const override { return _remainingSurvivalTime; }
    const ReactiveProperty<float>& CurrentWaveProgress() const override { return _waveProgress; }
    const ReactiveProperty<int>& CurrentWaveIndex() const override { return _waveIndex; }
    const ReactiveProperty<bool>& IsWaveCleared() const override { return _isWaveCleared; }
    const ReactiveProperty<const brackwold::LevelWaveData*>& LevelWaveData() const override { return _waveData; }
    const ReactiveProperty<int>& EnemiesDefeated() const override { return _enemiesDefeated; }
    bool WaveInProgress() const override { return _waveInProgress; }
    bool IsGameOver() const override { return _isGameOver; }
    brackwold::WaveType WaveType() const override { return _waveType; }
    brackwold::WaveType NextWaveType() const override { return _nextWaveType; }
    WavePhaseType WavePhase() const override { return _wavePhase; }
    // The presenter sets the phase when a wave runs out of time, and StartWave puts it back to
    // Default for the next wave.
    void SetWavePhase(WavePhaseType phase) override { _wavePhase = phase; }

    void StartWave() override;
    void CompleteWave(bool trackComplete) override;
    void CompleteRun() override;
    // Only the remaining time drops to 0. The wave time and the progress stay as they are.
    void FastForwardSurvivalTime() override { _remainingSurvivalTime.Set(0); }
    void SetGameOver() override { _isGameOver = true; }
    void PlayMusic() override;

    void SkipToWave(int waveNumber) override;
    void ResetTime() override;

private:
    void Resume(const RunSavegame& run);
    void SetWaveTypes(int index);
    void Advance(float deltaTime);
    void PublishRunCompleted();

    IDisposer& _disposer = Inject();
    ILevelInfoProvider& _info = Inject();
    ILevelStateModel& _state = Inject();
    IGameEventsModel& _events = Inject();
    IProgressPersistence& _progress = Inject();
    ITimeProvider& _time = Inject();
    IAudioService& _audio = Inject();
    const AudioConfig& _audioConfig = Inject();
    IAnalyticsService& _analytics = Inject();
    // These three are used only by Advance, PublishRunCompleted and Report, not while the model is
    // being constructed.
    Lazy<IPlayerHealthModel> _playerHealth;
    Lazy<IPowerUpsPool> _powerUps;
    Lazy<IBossEventDamageTrackingModel> _bossEventDamage;

    // Grows only while a wave runs and the hero lives, so openings and breaks do not count.
    // LevelPresenter decides on refunds with it.
    ReactiveProperty<float> _runTime;
    ReactiveProperty<float> _waveTime;
    ReactiveProperty<float> _remainingSurvivalTime;
    ReactiveProperty<float> _waveProgress;
    // Counts from 0 and stays on the finished wave until the next StartWave: index 4 with the
    // cleared flag set means that wave 5 is done and wave 6 has not begun.
    ReactiveProperty<int> _waveIndex;
    ReactiveProperty<int> _enemiesDefeated;
    ReactiveProperty<bool> _isWaveCleared;
    // Points into the level config that the info provider holds, so it is not owned here and that
    // config must outlive it.
    ReactiveProperty<const brackwold::LevelWaveData*> _waveData;
    // SetWaveTypes writes this and _nextWaveType together, so that they describe neighbouring
    // waves.
    brackwold::WaveType _waveType{};
    brackwold::WaveType _nextWaveType{};
    WavePhaseType _wavePhase{};
    // False together with _isWaveCleared means that the first wave has not started yet, a state
    // that CompleteRun treats specially.
    bool _waveInProgress = false;
    // Set by SetGameOver and not reset by this class.
    bool _isGameOver = false;
    // Stays true after the resumed wave is over, so on its own it does not say that the current
    // wave was the stored one.
    bool _isResumingDungeonRun = false;
};

} // namespace brackwold
