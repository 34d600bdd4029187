#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// A common weapon, an evolved form, which evolves no further, or a hero's signature weapon.
NAMED_ENUM(WeaponType, Normal, Evolution, Hero);

} // namespace brackwold
