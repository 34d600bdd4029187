#pragma once

#include "base/reactive/reactive_property.h"
#include "game/meta/chapters/area_type.h"
#include "game/meta/chapters/chapter_data.h"
#include "game/run/game_mode_rules.h"

#include <optional>

namespace brackwold {

struct WaveReport;

/// In FinishThem a normal wave's time is up: nothing more spawns, and the wave ends with its last enemy.
NAMED_ENUM(WavePhaseType, Default, FinishThem);

/// The state of the run: its wave, its clocks and its kills. The clocks stand still between waves and while the hero
/// is dead.
class ILevelModel {
public:
    virtual ~ILevelModel() = default;

    virtual brackwold::GameMode GameMode() const = 0;
    virtual int CurrentChapter() const = 0;
    virtual int CurrentChapterForAnalytics() const = 0;
    virtual const brackwold::ChapterData& ChapterData() const = 0;
    virtual bool IsHardLevel() const = 0;
    virtual std::optional<AreaType> TryGetCurrentArea() const = 0;
    /// An event run was resumed in the middle of its wave.
    virtual bool IsResumingDungeonRun() const = 0;
    /// Where the run stands, for analytics.
    virtual WaveReport Report() const = 0;

    virtual const ReactiveProperty<float>& RunTime() const = 0;
    virtual const ReactiveProperty<float>& WaveTime() const = 0;
    virtual const ReactiveProperty<float>& RemainingSurvivalTime() const = 0;
    /// Below 1 until the wave is completed.
    virtual const ReactiveProperty<float>& CurrentWaveProgress() const = 0;
    virtual const ReactiveProperty<int>& CurrentWaveIndex() const = 0;
    virtual const ReactiveProperty<bool>& IsWaveCleared() const = 0;
    /// Never null. What it points to lasts as long as the run.
    virtual const ReactiveProperty<const brackwold::LevelWaveData*>& LevelWaveData() const = 0;
    virtual const ReactiveProperty<int>& EnemiesDefeated() const = 0;
    virtual bool WaveInProgress() const = 0;
    virtual bool IsGameOver() const = 0;
    virtual brackwold::WaveType WaveType() const = 0;
    virtual brackwold::WaveType NextWaveType() const = 0;
    virtual WavePhaseType WavePhase() const = 0;
    virtual void SetWavePhase(WavePhaseType phase) = 0;

    /// Starts the next wave after a cleared one, and otherwise the current one.
    virtual void StartWave() = 0;
    /// Does nothing unless a wave is in progress.
    virtual void CompleteWave(bool trackComplete) = 0;
    /// Completes the running wave as the level's last.
    virtual void CompleteRun() = 0;
    virtual void FastForwardSurvivalTime() = 0;
    virtual void SetGameOver() = 0;
    virtual void PlayMusic() = 0;

    const ILevelConfig& LevelConfig() const { return *ChapterData().LevelConfig; }
    int WaveCount() const { return LevelConfig().LevelWaveCount(); }
    bool HasBonusWave() const { return LevelConfig().HasBonusWave(); }
    bool IsBonusWave() const { return HasBonusWave() && CurrentWaveIndex().Value() + 1 == WaveCount(); }
    bool IsLevelCompleted() const { return CurrentWaveIndex().Value() + 1 == WaveCount() && IsWaveCleared().Value(); }
    bool HasReachedTheEndOfWave() const { return RemainingSurvivalTime().Value() <= 0; }
    int EnemiesDefeatedCount() const { return EnemiesDefeated().Value(); }
};

class ICheatLevelModel {
public:
    virtual ~ICheatLevelModel() = default;

    /// Completes the running wave as the one of that number, from 1.
    virtual void SkipToWave(int waveNumber) = 0;
    virtual void ResetTime() = 0;
};

} // namespace brackwold
