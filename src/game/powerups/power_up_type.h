#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The two kinds of power-up.
NAMED_ENUM(PowerUpType, Tome, Weapon);

} // namespace brackwold
