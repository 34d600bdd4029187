#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// How the panel shows one day of the streak.
NAMED_ENUM(LoginStreakItemState, Claimed, Available, Tomorrow, Later, Buyable);

} // namespace brackwold
