#pragma once

#include "base/inject/inject.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/i_weapon_kill_rule.h"

namespace brackwold {

/// The Dark Ranger's skill lets the kills of the bow and its evolution explode more often.
class HuntingBowKillRule final : public IWeaponKillRule {
public:
    bool AppliesTo(WeaponId weapon) const override {
        return weapon == WeaponId::HuntingBow || weapon == WeaponId::EvolutionHuntingBow;
    }
    float ExplosionChance(WeaponId) const override {
        return _modifiers.UnlockedCoreSkillValue(UniqueEffectType::DarkRangerExplosiveArrows).value_or(0);
    }

private:
    IStatModifierPool& _modifiers = Inject();
};

} // namespace brackwold
