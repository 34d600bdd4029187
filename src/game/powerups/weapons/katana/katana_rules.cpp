/*
 * Answers which hits and kills the katana rules govern, and with what multiplier or chance.
 */
#include "game/powerups/weapons/katana/katana_rules.h"

#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/run/level/i_level_state_model.h"

namespace brackwold {

bool KatanaHitRule::AppliesTo(WeaponId weapon) const {
    return weapon == WeaponId::Katana || weapon == WeaponId::EvolutionKatana;
}

float KatanaHitRule::CriticalMultiplier(float rolled) const {
    // A skill value of 3 lifts a roll of 2 to 3 but leaves a roll of 4 alone.
    return std::max(rolled, _modifiers.UnlockedCoreSkillValue(UniqueEffectType::BlademasterSwordmaster).value_or(1));
}

bool KatanaKillRule::AppliesTo(WeaponId weapon) const {
    // The plain katana's id counts too, once that weapon has evolved.
    return weapon == WeaponId::EvolutionKatana ||
           (weapon == WeaponId::Katana && _powerUps.Weapon(weapon).IsEvolved().Value());
}

float KatanaKillRule::ExplosionChance(WeaponId) const {
    if (_levelState.SelectedHero() != HeroId::BladeMaster)
        return 0;
    // Read from the evolution, whichever of the two ids made the kill.
    return _powerUps.Weapon(WeaponId::EvolutionKatana).GetCurrentEffectValue(StatType::EnemiesExplodeOnDeathChance);
}

} // namespace brackwold
