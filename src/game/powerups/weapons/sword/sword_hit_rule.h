#pragma once

#include "base/inject/inject.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/i_weapon_hit_rule.h"

namespace brackwold {

/// The Knight's skill makes the sword and its evolution hit elites and bosses harder.
class SwordHitRule final : public IWeaponHitRule {
public:
    bool AppliesTo(WeaponId weapon) const override {
        return weapon == WeaponId::Sword || weapon == WeaponId::EvolutionSword;
    }
    float EliteFactor() const override {
        return 1 + _modifiers.UnlockedCoreSkillValue(UniqueEffectType::KnightExtraDamageToBosses).value_or(0);
    }

private:
    IStatModifierPool& _modifiers = Inject();
};

} // namespace brackwold
