#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// How a modifier changes a stat. For all but Flat its value is a fraction: 0.2 means 20%.
NAMED_ENUM(StatModType, Flat, PercentAdd, PercentMultiply, EfficiencyAdd, EfficiencyMultiply);

} // namespace brackwold
