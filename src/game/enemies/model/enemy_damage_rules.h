#pragma once

#include "base/inject/inject.h"
#include "game/powerups/stat_type.h"
#include "game/powerups/status_effect_type.h"

#include <optional>
#include <vector>

namespace brackwold {

class IEnemyModel;
class ILevelStateModel;
class IPlayerStatsModel;
class IRandom;
class IStatModifierPool;
class IStatValue;
class IWeaponHitRule;
struct EnemyDamagedEvent;
struct EnemyHitDto;
struct EnemyStatsData;
struct PowerUpsConfig;

/// What an enemy has been through in this life, as far as that makes the next hit harder.
struct EnemyHitHistory {
    int Hits = 0;
    /// Counts the hit that froze it.
    int HitsWhileFrozen = 0;
};

/// What the hero's stats and skills make of a hit. One serves all enemies. What a weapon's skills add to its own blows
/// is that weapon's `IWeaponHitRule`.
class EnemyDamageRules {
public:
    static constexpr int MaxVulnerableStackAmount = 10;

    EnemyDamageRules();

    /// Rolls for an instant kill and a critical hit, and applies every bonus. It does not change the enemy.
    EnemyDamagedEvent Resolve(const EnemyHitDto& hit, const IEnemyModel& enemy, EnemyHitHistory history);

    /// The enemy's own and what the run adds to it, from 0 to 1.
    float Resistance(const EnemyStatsData& stats, StatusEffectType type) const;
    float PushbackResistance(const EnemyStatsData& stats) const;

    /// The share of their damage that enemies still deal.
    float EnemyDamageFactor() const;
    /// How much a thawing enemy is slowed, for a hero with that skill.
    std::optional<float> ThawSlowFactor() const;

private:
    float Stat(StatType type) const;
    bool RollInstantKill(const EnemyHitDto& hit, const IEnemyModel& enemy);
    float RollCriticalMultiplier(const EnemyHitDto& hit);
    float EliteFactor(const EnemyHitDto& hit) const;
    float StatusFactor(const IEnemyModel& enemy, EnemyHitHistory history) const;
    float StackFactor(StatType perStack, int stacks) const;
    float WeaponFactor(const EnemyHitDto& hit) const;

    IRandom& _random = Inject();
    IPlayerStatsModel& _playerStats = Inject();
    IStatModifierPool& _modifiers = Inject();
    ILevelStateModel& _levelState = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    const std::vector<IWeaponHitRule*> _weaponRules = InjectAll();
    /// By the number of their type, since every hit reads many.
    std::vector<const IStatValue*> _stats;
    bool _areImmuneToInstantKills = false;
};

} // namespace brackwold
