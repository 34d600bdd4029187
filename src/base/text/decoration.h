#pragma once

#include "base/math/color.h"

#include <string>
#include <string_view>

// Wraps texts in the tags that labels understand. The text itself is not escaped, so it may hold further tags.

namespace brackwold {

inline constexpr std::string_view ClosingColorTag = "</color>";

/// The opening tag alone. Alpha is never written.
std::string ToHexColorTag(Color color);
std::string Colorize(std::string_view text, Color color);
std::string Colorize(std::string_view text, std::string_view hexDigits);

std::string NoBreak(std::string_view text);

/// Sets the text in the outlined heading font.
std::string AddOutLine(std::string_view text);

/// Amounts are in the units of the font size, and may be negative.
std::string AddSize(std::string_view text, float amount);
std::string AddVerticalOffset(std::string_view text, float amount);

/// A fraction of 0.8 gives 80% of the label's size.
std::string SetSizePercent(std::string_view text, float fraction);

/// An arbitrary opaque colour that is always the same for the same text.
Color ToColorHash(std::string_view text);

} // namespace brackwold
