#pragma once

#include "base/format/number_format.h"

#include <string>

namespace brackwold {

/// For amounts: 999, 1.5K, -2.5M, 1.235B. Rounding never changes the unit, so 999999 gives 1000K.
std::string Minify(double number);

} // namespace brackwold
