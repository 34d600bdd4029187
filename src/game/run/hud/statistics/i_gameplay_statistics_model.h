#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/reactive/reactive_property.h"
#include "game/powerups/weapon_id.h"

namespace brackwold {

/// What one weapon has done in this run. Its figures stop when it evolves.
class IWeaponStatisticsModel {
public:
    virtual ~IWeaponStatisticsModel() = default;

    virtual brackwold::WeaponId WeaponId() const = 0;
    virtual bool IsActive() const = 0;
    virtual int WeaponLevel() const = 0;
    /// In seconds of the run's clock.
    virtual float TotalTimeActive() const = 0;
    virtual float TotalDirectDamage() const = 0;
    virtual float TotalSecondaryDamage() const = 0;
    virtual int TotalKills() const = 0;

    float TotalDamage() const { return TotalDirectDamage() + TotalSecondaryDamage(); }
    float DamagePerSecond() const { return TotalTimeActive() > 0 ? TotalDamage() / TotalTimeActive() : 0; }
};

/// The kills of a run, and the figures of its weapons. A resumed run goes on from its stored ones.
class IGameplayStatisticsModel {
public:
    virtual ~IGameplayStatisticsModel() = default;

    /// Every weapon, picked or not.
    virtual const OrderedDictionary<WeaponId, const IWeaponStatisticsModel*>& StatsPerWeapon() const = 0;
    virtual const ReactiveProperty<int>& EnemiesKilledCurrentWave() const = 0;
    virtual int TotalEnemiesKilled() const = 0;
    virtual void Clear() = 0;
};

} // namespace brackwold
