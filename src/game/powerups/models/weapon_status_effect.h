#pragma once

#include "game/app/stats/stat.h"
#include "game/powerups/status_effect_data.h"
#include "game/powerups/weapon_id.h"

namespace brackwold {

class IStatModifierPool;

/// A status effect that a weapon has in this run, with the modifiers that act on it.
class WeaponStatusEffect {
public:
    /// The effect with the base values that it has in this run, or none if nothing switches it on.
    static std::optional<StatusEffectData> Resolve(StatusEffectData data, const IStatModifierPool& pool);

    WeaponStatusEffect(const StatusEffectData& data, WeaponId weaponId, const IStatModifierPool& pool,
                       IDisposer& lifetime);

    StatusEffectType Type() const { return _type; }
    const IModifiableStat& Duration() const { return _duration; }
    StatusEffectDto ToDto(float weaponDamage) const;

private:
    StatusEffectType _type;
    float _cooldown;
    Stat _duration;
    Stat _multiplier;
    Stat _effectChance;
};

} // namespace brackwold
