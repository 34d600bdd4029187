#pragma once

#include "game/powerups/weapon_id.h"

#include <string>

namespace brackwold {

std::string ToLocalizedName(WeaponId weaponId);
/// The rich-text tag of the weapon's forge token. Throws for an evolution.
std::string ToTokenInlineSprite(WeaponId weaponId);

} // namespace brackwold
