#pragma once

#include "engine/scene/template_ref.h"
#include "game/powerups/weapon_id.h"

namespace brackwold {

/// How the kills of a weapon explode, beyond the hero's own chance. A weapon with such a skill binds one in its
/// installer; the enemies' death explosions ask every bound rule about each kill by an aimed blow.
class IWeaponKillRule {
public:
    virtual ~IWeaponKillRule() = default;

    /// Whether kills by this weapon follow the rule.
    virtual bool AppliesTo(WeaponId weapon) const = 0;
    /// Added to the hero's chance, from 0 to 1, that the enemy explodes.
    virtual float ExplosionChance(WeaponId) const { return 0; }
    /// The template of that explosion, when the weapon has one of its own.
    virtual TemplateRef ExplosionLook(WeaponId) const { return {}; }
    /// The template of a blast that every such kill sets off besides, if any.
    virtual TemplateRef CertainExplosion(WeaponId) const { return {}; }
};

} // namespace brackwold
