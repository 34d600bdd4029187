#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// How a stat's value is shown to the player.
NAMED_ENUM(StatValueType, Flat, Percentage, Duration);

} // namespace brackwold
