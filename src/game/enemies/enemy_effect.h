#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The areas that an enemy leaves behind when it dies.
FLAGS_ENUM(EnemyEffect, None = 0, OnDeathFreezeArea = 1, OnDeathFireArea = 2, OnDeathPoisonArea = 4,
           OnDeathSlowNetArea = 8);

} // namespace brackwold
