#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// What hurt the player.
NAMED_ENUM(PlayerDamageSource, Enemy, Environment);

} // namespace brackwold
