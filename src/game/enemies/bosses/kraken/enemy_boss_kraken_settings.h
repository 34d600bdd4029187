#pragma once

#include "game/enemies/bosses/enemy_boss_settings.h"

namespace brackwold {

/// One level of the kraken. Durations are seconds.
struct EnemyBossKrakenSettings : EnemyBossSettings {
    float SummonDuration = 0;
    float IdleDuration = 0;
    /// The share of the way to the hero that a tentacle would turn in a second.
    float RotationSpeed = 0;
    float AttackDuration = 0;
    /// A share of the hero's full health.
    float TentacleDamage = 0;
    float TentacleIdleDuration = 0;
    /// Each tentacle begins up to so much later, so that they strike out of step.
    float TentacleRandomStateOffset = 0;
    /// Only its stats count.
    EnemySettings TentacleSettings;
    EnemySettings CrabSettings;
    EnemySettings WeresharkSettings;
    int AmountOfCrabs = 0;
    int AmountOfWeresharks = 0;
    EnemyDropRateSettings MinionDropSettings;
    DERIVED_RECORD(EnemyBossKrakenSettings, EnemyBossSettings, SummonDuration, IdleDuration, RotationSpeed,
                   AttackDuration, TentacleDamage, TentacleIdleDuration, TentacleRandomStateOffset, TentacleSettings,
                   CrabSettings, WeresharkSettings, AmountOfCrabs, AmountOfWeresharks, MinionDropSettings);
};

} // namespace brackwold
