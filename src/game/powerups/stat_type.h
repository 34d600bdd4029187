#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The stats of the player, of weapons and of enemies that a modifier can target.
NAMED_ENUM(StatType, ProjectileAmount, ProjectileSpeed, WeaponArea, WeaponCooldown, WeaponDamage, WeaponDuration,
           WeaponMaxPenetration, CharacterMovementSpeed, CharacterHealth, CharacterHealthRegen, XpBonus, CoinsBonus,
           PickupRange, CharacterArmor, ExtraProjectilesPhysical, ExtraProjectilesMagical, StartingUpgrades,
           WeaponPushbackForce, ReflectDamage, HealBonus, WeaponStatusEffectDuration, InstantKillChance, FreeRevives,
           SilverKeyOnChapterCompleteChance, FreezeAttackingEnemiesChance, RandomExtraScrolls,
           ExtraUpgradeFromBossChestChance, Evasion, CriticalHitChance, CriticalHitDeal4xChance,
           DoublePhysicalProjectileChance, DoubleMagicalProjectileChance, EnemiesExplodeOnDeathChance,
           IceGauntletFreezeChance, VulnerableDamagePerStack, EnemyWeakness, ExtraDamageToBosses = 40,
           ExtraBossChestOnWaveCompleteChance, WeaponStatusEffectMultiplier, SlowImmunity,
           ExtraDamageMissingHealthPercent, ExtraOrbs, ExtraDamageToFrozenEnemies, ExtraReshuffles,
           GoldKeyOnChapterCompleteChance, GainEnergyPerWave, ScrollsBonus, PickUpSpawnChanceIncrease,
           ArcaneWandProjectilePenetration, WeaponLifesteal, CoinTome, ReceivedDamageReduction, EvasionChance,
           EnemyDamageReduction, UltimateDuration, UltimateRequirement, GuildEventPoints, ExtraDustPerRun,
           ExtraDamageToBurningEnemies, PlayerDamageFactorPhysical, PlayerDamageFactorMagical, RunGemCostReduction,
           EnemyFreezeResistance, EnemyBurnResistance, EnemyPoisonResistance, EnemySlowResistance,
           EnemyPushbackResistance, EnemyBleedResistance, EnemyStunResistance, ExtraDamageToBleedingEnemies,
           ExtraRageDuration, ExtraDamageToStunnedEnemies, ExtraDamageToSlowedEnemies, WeaponStatusEffectChance,
           SeasonalBreakableSpawnChance, FrostQueenFreezeChance, FrostVulnerabilityDamagePerStack);

} // namespace brackwold
