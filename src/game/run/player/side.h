#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The hand or the animation that an attack belongs to. `Default` is that of a hero with one weapon.
NAMED_ENUM(Side, Default, Left, Right, Ultimate);

} // namespace brackwold
