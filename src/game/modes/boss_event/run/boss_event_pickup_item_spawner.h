#pragma once

#include "base/inject/inject.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/run/pickups/enemy_drop_item_type.h"

namespace brackwold {

class IEnemyDropItemSpawner;
class IGameEventsModel;
class ILevelBackgroundProvider;
class ILevelModel;
class ILevelStateModel;
class IPlayerLevelModel;
class IRandom;

/// A fight has no kills to drop experience, so it falls on timers, of three sizes, somewhere in the room. At the
/// hero's highest level each timer stops at its next expiry.
class BossEventPickupItemSpawner final : public IInitializable {
public:
    void Initialize() override;

private:
    void Start(ICountdownTimer& timer, float seconds, EnemyDropItemType type);

    IEnemyDropItemSpawner& _drops = Inject();
    ICountdownTimerFactory& _timers = Inject();
    ILevelBackgroundProvider& _background = Inject();
    IPlayerLevelModel& _playerLevel = Inject();
    IGameEventsModel& _events = Inject();
    ILevelModel& _level = Inject();
    const ILevelStateModel& _levelState = Inject();
    IRandom& _random = Inject();
    IDisposer& _disposer = Inject();
    ICountdownTimer& _xpTimerSmall = _timers.Create(TimeType::Scaled, _disposer);
    ICountdownTimer& _xpTimerMedium = _timers.Create(TimeType::Scaled, _disposer);
    ICountdownTimer& _xpTimerBig = _timers.Create(TimeType::Scaled, _disposer);
};

} // namespace brackwold
