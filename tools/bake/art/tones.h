#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

/// Turns a colour in the art's notation into one that SVG reads: "#rgb" or "#rrggbb", with or without alpha, then a
/// '-' for each tone darker and a '+' for each tone lighter. Gives nothing for any other text.
std::optional<std::string> ResolveTones(std::string_view colour);

} // namespace brackwold
