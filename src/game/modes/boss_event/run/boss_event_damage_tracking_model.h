#pragma once

#include "base/inject/inject.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"

namespace brackwold {

class IBossEventConfig;
class IGameEventsModel;
class ILevelModel;

/// Counts the damage dealt to the boss, the score of the run, and breaks the virtual health bars with it. Hits on
/// minions count for nothing; damage beyond a bar's rest is not carried over to the next.
class BossEventDamageTrackingModel final : public IBossEventDamageTrackingModel, public IInitializable {
public:
    void Initialize() override;

    const ReactiveProperty<double>& DamageDealt() const override { return _damageDealt; }
    const ReactiveProperty<int>& CurrentHealthBarIndex() const override { return _currentHealthBarIndex; }
    float CurrentHealthBarProgress() const override { return _currentHealthBarProgress; }

private:
    void StartBar(int index);
    void OnBossDamaged(float damage);

    ILevelModel& _level = Inject();
    const IBossEventConfig& _config = Inject();
    IGameEventsModel& _events = Inject();
    Lazy<IBossEventChapterScalingModel> _scaling;
    IDisposer& _disposer = Inject();

    ReactiveProperty<double> _damageDealt{0};
    ReactiveProperty<int> _currentHealthBarIndex{0};
    float _currentHealthBarProgress = 0;
    double _totalHealthInCurrentHealthBar = 0;
    double _remainingHealthInCurrentHealthBar = 0;
};

/// The enemies' factors at the current bar: the event's base, the league's and the bar's, multiplied.
class BossEventScalingModel final : public IBossEventChapterScalingModel {
public:
    float EnemyHealthFactor() const override;
    float EnemyDamageFactor() const override;
    float EnemyMovementSpeedFactor() const override;
    float EnemyBossPercentageAttackFactor() const override;
    float RequiredDamageFactor() const override;

private:
    const IBossEventConfig& _config = Inject();
    const class ILevelStateModel& _levelState = Inject();
    Lazy<IBossEventDamageTrackingModel> _damage;
};

} // namespace brackwold
