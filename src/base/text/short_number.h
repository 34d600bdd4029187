#pragma once

#include "base/format/number_format.h"

#include <string>

namespace brackwold {

/// For amounts: 999, 1.5K, -2.5M, 1.235B. Rounding never changes the unit, so 999999 gives 1000K.
std::string Minify(double number);

/// For damage: 999, 1.5k, 2M, 3.1B, 4T. Negative values are not shortened.
std::string ToShortString(float value, const NumberStyle& style = {});

} // namespace brackwold
