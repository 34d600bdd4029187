/*
 * Settles whether a weapon's status effect is active and with what numbers, then keeps those
 * numbers open to modifiers. Resolve comes first and works on the tuning alone; an object is
 * constructed only from its result. ToDto then takes a snapshot for each shot.
 */
#include "game/powerups/models/weapon_status_effect.h"

#include "game/powerups/i_stat_modifier_pool.h"
#include "game/run/player/heroes/hero_unlockable_effect_data.h"
#include "game/run/player/heroes/i_hero_core_skill_model.h"

namespace brackwold {

// Works on its own copy of the data, so a skill's value never reaches the tuning. An empty result
// means that the effect is not enabled.
std::optional<StatusEffectData> WeaponStatusEffect::Resolve(StatusEffectData data, const IStatModifierPool& pool) {
    if (data.EnabledByDefault())
        return data;
    const UniqueEffectType enabler = *data.EnabledByUniqueEffectType;
    const std::optional<float> skillValue = pool.UnlockedCoreSkillValue(enabler);
    // Without a skill value, owning the unique effect is enough, and the tuned numbers stand.
    if (!skillValue)
        return pool.HasUniqueEffect(enabler) ? std::optional(data) : std::nullopt;

    const HeroUnlockableEffectData& skill = pool.HeroCoreSkillsByUniqueEffect().GetValue(enabler)->EffectData();
    if (skill.CoreEffectUsageType != HeroCoreEffectUsageType::ReplaceStatusEffectStat)
        return data;
    // The skill's value replaces the tuned one and is not added: a chance of 0.1 with a skill
    // value of 0.25 becomes 0.25. Any other stat type changes nothing.
    if (skill.CoreEffectStatType == StatType::WeaponStatusEffectChance)
        data.EffectChance = *skillValue;
    else if (skill.CoreEffectStatType == StatType::WeaponStatusEffectMultiplier)
        data.Multiplier = *skillValue;
    else if (skill.CoreEffectStatType == StatType::WeaponStatusEffectDuration)
        data.Duration = *skillValue;
    return data;
}

WeaponStatusEffect::WeaponStatusEffect(const StatusEffectData& data, WeaponId weaponId, const IStatModifierPool& pool,
                                       IDisposer& lifetime)
    : _type(data.Type),
      _cooldown(data.Cooldown),
      _duration(data.Duration),
      _multiplier(data.Multiplier),
      _effectChance(data.EffectChance) {
    // The duration takes two kinds of modifier, its own and those of the weapon's duration. The
    // cooldown takes none.
    pool.ApplyWeaponModifiers(weaponId, StatType::WeaponStatusEffectDuration, _duration, lifetime);
    pool.ApplyWeaponModifiers(weaponId, StatType::WeaponDuration, _duration, lifetime);
    pool.ApplyWeaponModifiers(weaponId, StatType::WeaponStatusEffectChance, _effectChance, lifetime);
    if (HasDamage(_type))
        pool.ApplyWeaponModifiers(weaponId, StatType::WeaponStatusEffectMultiplier, _multiplier, lifetime);
}

// Damage scales with the weapon's at that moment: 20 with a multiplier of 0.5 gives 10.
StatusEffectDto WeaponStatusEffect::ToDto(float weaponDamage) const {
    const auto multiplier = static_cast<float>(_multiplier.Value());
    return {.Type = _type,
            .Damage = weaponDamage * multiplier,
            .Duration = static_cast<float>(_duration.Value()),
            .Cooldown = _cooldown,
            .Multiplier = multiplier,
            .EffectChance = static_cast<float>(_effectChance.Value())};
}

} // namespace brackwold
