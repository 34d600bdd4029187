#pragma once

#include "base/math/color.h"

#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

/// Takes "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", "white", "black" and "clear".
std::optional<Color> ParseColor(std::string_view text);

/// "#rrggbb", with two more digits when the colour is not opaque.
std::string ColorText(Color color);

/// "RRGGBB" in capitals, without alpha, as rich text has it.
std::string ToHexRgb(Color color);

} // namespace brackwold
