#pragma once

#include "game/powerups/i_weapon_kill_rule.h"

namespace brackwold {

/// Every kill of the evolved staff's beam bursts.
class ArcaneStaffKillRule final : public IWeaponKillRule {
public:
    bool AppliesTo(WeaponId weapon) const override { return weapon == WeaponId::EvolutionArcaneStaff; }
    TemplateRef CertainExplosion(WeaponId) const override { return "powerups/weapons/arcane_staff/evolution_blast"; }
};

} // namespace brackwold
