#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The kinds of jewel, each named after what it gives.
NAMED_ENUM(JewelType, Health, Damage, SilverKeyOnChapterComplete, HealthRegeneration, Cooldown, Area, ProjectileSpeed,
           Duration, MovementSpeed, CriticalChance, CoinBonus, Evasion, DoublePhysicalProjectileChance,
           DoubleMagicalProjectileChance, EnemiesExplodeOnDeathChance, Vulnerable, LootMaster, Assassination,
           ReflectDamage, EnemyWeakness, UltimateDuration, UltimateRequirement, GuildEventPointsBonus,
           GemCostReduction);

} // namespace brackwold
