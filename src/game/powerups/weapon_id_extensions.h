#pragma once

#include "game/app/audio/sfx_clip_type.h"
#include "game/powerups/weapon_id.h"

#include <string>

namespace brackwold {

/// An evolution without a sound of its own has its base weapon's. None for a silent weapon.
SfxClipType ToShootSound(WeaponId weaponId);
std::string ToLocalizedName(WeaponId weaponId);
/// The rich-text tag of the weapon's forge token. Throws for an evolution.
std::string ToTokenInlineSprite(WeaponId weaponId);

} // namespace brackwold
