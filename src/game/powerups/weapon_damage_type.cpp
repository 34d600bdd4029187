/*
 * Gives the translated word for a damage type; anything but Magical reads as physical.
 */
#include "game/powerups/weapon_damage_type.h"

#include "game/localisation/script_localization.h"

namespace brackwold {

std::string ToLocalizedType(WeaponDamageType type) {
    return type == WeaponDamageType::Magical ? ScriptLocalization::magical() : ScriptLocalization::physical();
}

} // namespace brackwold
