#pragma once

#include "base/inject/inject.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"

namespace brackwold {

class IBossEventConfig;
class IBreakableItemSpawner;
class IEnemySpawner;
class IGameEventsModel;
class ILevelModel;
class ILevelStateModel;

/// The clock of a fight: it ends the run when the event's time is up. It also keeps one breakable item waiting at a
/// time, and passes the boss's rage and weakness to every enemy on the field.
class BossEventGameplayModel final : public IBossEventGameplayModel, public IInitializable {
public:
    void Initialize() override;

    EnemyBossType BossType() const override { return _bossType; }
    void SetBossType(EnemyBossType type) override { _bossType = type; }
    const ReactiveProperty<double>& SecondsLeft() const override { return _secondsLeft; }
    const ReactiveProperty<bool>& IsBossEnraged() const override { return _isBossEnraged; }
    const ReactiveProperty<bool>& IsBossVulnerable() const override { return _isBossVulnerable; }
    void SetIsBossEnraged(bool isEnraged) override;
    void SetIsBossVulnerable(bool isVulnerable) override;

private:
    void EndFight();

    ILevelModel& _level = Inject();
    const IBossEventConfig& _config = Inject();
    IGameEventsModel& _events = Inject();
    IBreakableItemSpawner& _breakables = Inject();
    ILevelStateModel& _levelState = Inject();
    IEnemySpawner& _enemies = Inject();
    IDisposer& _disposer = Inject();

    EnemyBossType _bossType{};
    ReactiveProperty<double> _secondsLeft;
    ReactiveProperty<bool> _isBossEnraged{false};
    ReactiveProperty<bool> _isBossVulnerable{false};
    float _nextSpawnTime = 0;
    bool _spawnScheduled = false;
};

} // namespace brackwold
