#pragma once

#include "base/records/record.h"

namespace brackwold {

/// One of the virtual health bars of a fight, bar 0 first. While it is current, the enemies take its factors.
struct HealthBarSettings {
    /// Damage that breaks the bar, before the league's factor.
    int RequiredDamage = 1000;
    float DamageFactor = 1;
    /// On the boss's attacks that take a share of the hero's health.
    float PercentageDamageFactor = 1;
    float HealthFactor = 1;
    float MovementFactor = 1;
    RECORD(HealthBarSettings, RequiredDamage, DamageFactor, PercentageDamageFactor, HealthFactor, MovementFactor);
};

/// How much harder one league is, league 1 first.
struct LeagueScalingSettings {
    float RequiredDamageFactor = 1;
    float DamageFactor = 1;
    float HealthFactor = 1;
    float MovementSpeedFactor = 1;
    RECORD(LeagueScalingSettings, RequiredDamageFactor, DamageFactor, HealthFactor, MovementSpeedFactor);
};

} // namespace brackwold
