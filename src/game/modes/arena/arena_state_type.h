#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// NotAvailable: no arena, or the selected one has ended. StartsIn: the selected one lies ahead.
NAMED_ENUM(ArenaStateType, NotAvailable, Active, StartsIn);

} // namespace brackwold
