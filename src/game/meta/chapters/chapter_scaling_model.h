#pragma once

#include "base/inject/inject.h"
#include "base/reactive/observable.h"
#include "game/meta/chapters/chapter_config.h"
#include "game/meta/chapters/i_chapter_scaling_model.h"

namespace brackwold {

class IBossEventChapterScalingModel;
class ILevelModel;
class ILevelStateModel;
class IProgressPersistence;

/// Takes the enemy factors from the chapter, and ramps them up over a coin rush or over the run of a timed mode.
class ChapterScalingModel final : public IChapterScalingModel,
                                  public ICheatChapterScalingModel,
                                  public IInitializable,
                                  public IFixedTickable {
public:
    void Initialize() override;
    void FixedTick() override;

    float EnemyHealthFactor() const override { return _factors.Health; }
    float EnemyDamageFactor() const override { return _factors.Damage; }
    float EnemyMovementSpeedFactor() const override { return _factors.Speed; }
    int HighestUnlockedChapter() const override;
    void SetEnemyHealthFactor(float factor) override { _factors.Health = factor; }
    void SetEnemyDamageFactor(float factor) override { _factors.Damage = factor; }
    void SetEnemyMovementSpeedFactor(float factor) override { _factors.Speed = factor; }

private:
    using Factors = EnemyStatMultiplierData;

    Factors ChapterFactors() const;
    void Ramp(Factors from, Factors to, const EventScalingSettings& scaling, const Observable<float>& clock);
    void RampCoinRush();
    void RampDungeon();
    void RampGuildMission();
    void RampAdventure();
    void RampArena();

    IDisposer& _disposer = Inject();
    /// Each mode's tuning is resolved only in a run of that mode.
    Container& _modes = Inject();
    ILevelModel& _level = Inject();
    ILevelStateModel& _state = Inject();
    IProgressPersistence& _progress = Inject();
    const ChapterConfig& _chapters = Inject();
    Lazy<IBossEventChapterScalingModel> _bossEvent;
    Factors _factors = ChapterFactors();
};

} // namespace brackwold
