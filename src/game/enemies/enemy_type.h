#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// Says which enumeration an enemy's id comes from.
NAMED_ENUM(EnemyType, Normal, Boss, Custom);

} // namespace brackwold
