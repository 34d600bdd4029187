#pragma once

#include "base/inject/inject.h"
#include "game/powerups/i_weapon_hit_rule.h"
#include "game/powerups/i_weapon_kill_rule.h"

namespace brackwold {

class ILevelStateModel;
class IPowerUpsPool;
class IStatModifierPool;

/// The Blademaster's skill lifts the critical blows of the katana and its evolution to at least its own multiplier.
class KatanaHitRule final : public IWeaponHitRule {
public:
    bool AppliesTo(WeaponId weapon) const override;
    float CriticalMultiplier(float rolled) const override;

private:
    IStatModifierPool& _modifiers = Inject();
};

/// The kills of the evolved katana burst in its own colours, and for the Blademaster the evolution's own chance is
/// added to the hero's.
class KatanaKillRule final : public IWeaponKillRule {
public:
    bool AppliesTo(WeaponId weapon) const override;
    float ExplosionChance(WeaponId) const override;
    TemplateRef ExplosionLook(WeaponId) const override { return "powerups/weapons/katana/evolution_blast"; }

private:
    IPowerUpsPool& _powerUps = Inject();
    ILevelStateModel& _levelState = Inject();
};

} // namespace brackwold
