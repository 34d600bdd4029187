#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The animations that enemies' figures have in common.
NAMED_ENUM(EnemyAnimationType, None = -1, Die, Walk, Idle);

} // namespace brackwold
