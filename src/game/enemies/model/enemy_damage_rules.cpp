/*
 * Turns a raw hit into the damage event that the enemy model then applies. The two rolls come
 * first, for an instant kill and for a critical hit; the base damage is then multiplied by the
 * elite, status, stack and weapon factors. The hero's stats are found once, at construction, but
 * their values are read afresh for each hit. The enemy and its hit history are only read, so
 * counting hits and taking health are left to the caller.
 */
#include "game/enemies/model/enemy_damage_rules.h"

#include "base/random/i_random.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/enemy_settings.h"
#include "game/enemies/i_enemy_model.h"
#include "game/powerups/enemy_damaged_event.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/i_weapon_hit_rule.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/player/i_player_stats_model.h"

namespace brackwold {

namespace {

constexpr float CriticalMultiplier = 2;
constexpr float GreatCriticalMultiplier = 4;

// Only these hits can roll for a critical hit or a chance-based instant kill; secondary damage and
// blows of zero damage cannot.
bool IsAimedBlow(const EnemyHitDto& hit) {
    return hit.Source == DamageSourceType::WeaponPrimary && hit.Damage > 0;
}

} // namespace

EnemyDamageRules::EnemyDamageRules()
    : _areImmuneToInstantKills(_levelState.GameplayModifiers().Has(CustomModifierType::EnemyInstantKillImmunity)) {
    for (const auto& [type, stat] : _playerStats.Stats()) {
        // Types with a negative number have no slot and are skipped. The table grows to the
        // highest number seen, and numbers without a stat stay null, so `Stat` may only be asked
        // for types that the hero's stats contain.
        if (const int index = static_cast<int>(type); index >= 0) {
            _stats.resize(std::max<std::size_t>(_stats.size(), index + 1));
            _stats[index] = stat;
        }
    }
}

EnemyDamagedEvent EnemyDamageRules::Resolve(const EnemyHitDto& hit, const IEnemyModel& enemy, EnemyHitHistory history) {
    const bool isInstantKill = RollInstantKill(hit, enemy);
    const float critical = RollCriticalMultiplier(hit);

    // An instant kill starts from at least the health left: a hit of 30 on an enemy with 80 left
    // counts as 80 before the factors.
    float damage = isInstantKill ? std::max(hit.Damage, enemy.CurrentHp()) : hit.Damage;
    if (enemy.IsElite())
        damage *= EliteFactor(hit);
    // All bonuses multiply. A hit of 50 on an elite with a 0.2 bonus gives 60, a 0.5 bonus against
    // frozen enemies makes it 90, and a critical hit doubles that to 180 if the other factors are
    // 1.
    damage *= StatusFactor(enemy, history) * StackFactor(StatType::VulnerableDamagePerStack, history.Hits);
    damage *= WeaponFactor(hit) * critical;

    return {.Source = hit.Source,
            .WeaponId = hit.WeaponId,
            .Damage = damage,
            .IsInstantKill = isInstantKill,
            .CriticalHitMultiplier = critical,
            .PushbackVector = hit.PushbackVector,
            .Enemy = enemy.EnemyId()};
}

// The sum is clamped, so 0.7 of its own and 0.5 from the run make 1, and a negative stat can lower
// it no further than 0. Effects without a case cannot be resisted.
float EnemyDamageRules::Resistance(const EnemyStatsData& stats, StatusEffectType type) const {
    using enum StatusEffectType;
    switch (type) {
    case Freeze: return Clamp01(stats.FreezeResistance + Stat(StatType::EnemyFreezeResistance));
    case Slow: return Clamp01(stats.SlowResistance + Stat(StatType::EnemySlowResistance));
    case Poison: return Clamp01(stats.PoisonResistance + Stat(StatType::EnemyPoisonResistance));
    case Burn: return Clamp01(stats.BurnResistance + Stat(StatType::EnemyBurnResistance));
    case Bleed: return Clamp01(stats.BleedingResistance + Stat(StatType::EnemyBleedResistance));
    case Stun: return Clamp01(stats.StunResistance + Stat(StatType::EnemyStunResistance));
    default: return 0;
    }
}

float EnemyDamageRules::PushbackResistance(const EnemyStatsData& stats) const {
    return Clamp01(stats.PushbackResistance + Stat(StatType::EnemyPushbackResistance));
}

float EnemyDamageRules::EnemyDamageFactor() const {
    // The stat is the share that remains, not the part taken off: 0.8 turns 50 damage into 40.
    // Above 1 it counts as 1, so it cannot make enemies hit harder.
    return std::min(Stat(StatType::EnemyDamageReduction), 1.0f);
}

std::optional<float> EnemyDamageRules::ThawSlowFactor() const {
    return _modifiers.UnlockedCoreSkillValue(UniqueEffectType::FrostQueenThaw);
}

float EnemyDamageRules::Stat(StatType type) const {
    return static_cast<float>(_stats[static_cast<std::size_t>(type)]->Value());
}

bool EnemyDamageRules::RollInstantKill(const EnemyHitDto& hit, const IEnemyModel& enemy) {
    if (enemy.IsElite())
        return false;
    // These two sources need no roll and ignore the run's immunity to instant kills; only elites
    // withstand them.
    if (hit.Source == DamageSourceType::Shockwave || hit.Source == DamageSourceType::PlayerExplosion)
        return true;
    return !_areImmuneToInstantKills && IsAimedBlow(hit) && _random.Proc(Stat(StatType::InstantKillChance));
}

float EnemyDamageRules::RollCriticalMultiplier(const EnemyHitDto& hit) {
    if (!IsAimedBlow(hit) || !_random.Proc(hit.CriticalHitChance))
        return 1;
    float multiplier =
        _random.Proc(Stat(StatType::CriticalHitDeal4xChance)) ? GreatCriticalMultiplier : CriticalMultiplier;
    // Each rule gets the result of the one before, so the order of the rules can matter.
    for (const IWeaponHitRule* rule : _weaponRules) {
        if (rule->AppliesTo(hit.WeaponId))
            multiplier = rule->CriticalMultiplier(multiplier);
    }
    return multiplier;
}

float EnemyDamageRules::EliteFactor(const EnemyHitDto& hit) const {
    float factor = 1 + Stat(StatType::ExtraDamageToBosses);
    // The stat helps against elites whatever the source, but the weapon rules count for primary
    // blows alone.
    if (hit.Source != DamageSourceType::WeaponPrimary)
        return factor;
    for (const IWeaponHitRule* rule : _weaponRules) {
        if (rule->AppliesTo(hit.WeaponId))
            factor *= rule->EliteFactor();
    }
    return factor;
}

float EnemyDamageRules::StatusFactor(const IEnemyModel& enemy, EnemyHitHistory history) const {
    static constexpr std::pair<StatusEffectType, StatType> Bonuses[] = {
        {StatusEffectType::Freeze, StatType::ExtraDamageToFrozenEnemies},
        {StatusEffectType::Burn, StatType::ExtraDamageToBurningEnemies},
        {StatusEffectType::Bleed, StatType::ExtraDamageToBleedingEnemies},
        {StatusEffectType::Stun, StatType::ExtraDamageToStunnedEnemies},
        {StatusEffectType::Slow, StatType::ExtraDamageToSlowedEnemies}};

    // The count includes the hit that froze the enemy, so one is taken off: the first hit after it
    // has 0 stacks, the next has 1. The clamp in `StackFactor` turns a count of -1 into 0.
    float factor =
        enemy.IsFrozen() ? StackFactor(StatType::FrostVulnerabilityDamagePerStack, history.HitsWhileFrozen - 1) : 1;
    for (const auto& [effect, bonus] : Bonuses) {
        // Several effects at once multiply: 0.2 for frozen and 0.1 for slowed give 1.32.
        if (enemy.HasEffect(effect))
            factor *= 1 + Stat(bonus);
    }
    return factor;
}

float EnemyDamageRules::StackFactor(StatType perStack, int stacks) const {
    // With 0.05 a stack, 4 stacks give 1.2, and 25 count as 10 and give 1.5. A negative stat
    // counts as 0, so stacks never weaken a hit.
    return 1 + std::max(Stat(perStack), 0.0f) * static_cast<float>(std::clamp(stacks, 0, MaxVulnerableStackAmount));
}

float EnemyDamageRules::WeaponFactor(const EnemyHitDto& hit) const {
    const WeaponData* weapon = _powerUps.FindWeaponConfig(hit.WeaponId);
    // A hit whose weapon has no configuration counts as physical.
    const bool isMagical = weapon && weapon->DamageType == WeaponDamageType::Magical;
    return Stat(isMagical ? StatType::PlayerDamageFactorMagical : StatType::PlayerDamageFactorPhysical);
}

} // namespace brackwold
