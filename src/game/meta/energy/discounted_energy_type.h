#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// How long an item of discounted energy lasts.
NAMED_ENUM(DiscountedEnergyType, _24h = 1, _4h);

} // namespace brackwold
