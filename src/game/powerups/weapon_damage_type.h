#pragma once

#include "base/records/named_enum.h"

#include <string>

namespace brackwold {

/// Selects which of the player's doubling chances, extra projectiles and damage factors apply to a weapon.
NAMED_ENUM(WeaponDamageType, Physical, Magical);

std::string ToLocalizedType(WeaponDamageType type);

} // namespace brackwold
