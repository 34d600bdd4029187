/*
 * Converts colours to and from hexadecimal text. Parsing takes digits after a number sign or one
 * of three exact lower-case names; writing goes through ToByte, whose clamp keeps each channel
 * within two digits.
 */
#include "base/text/color_text.h"

#include "base/math/scalar.h"
#include "base/text/strings.h"

#include <array>

#include <fmt/format.h>

namespace brackwold {
namespace {

int ToByte(float channel) {
    return RoundToInt(Clamp01(channel) * 255);
}

std::optional<Color> ParseDigits(std::string_view digits) {
    // "#f80" has three digits, so the width is 1: f gives 15 / 15 = 1, 8 gives 8 / 15, and alpha
    // keeps its 1. Five digits get width 2 and match neither 6 nor 8.
    const std::size_t width = digits.size() > 4 ? 2 : 1;
    const bool hasWholeChannels = digits.size() == 3 * width || digits.size() == 4 * width;
    // ParseInteger accepts a sign, so "+f" has to be turned away here.
    if (!hasWholeChannels || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return std::nullopt;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t index = 0; index < digits.size() / width; ++index)
        channels[index] = *ParseInteger<int>(digits.substr(index * width, width), 16) / (width == 2 ? 255.0f : 15.0f);
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#'))
        return ParseDigits(text.substr(1));
    if (text == "white")
        return Color::White();
    if (text == "black")
        return Color::Black();
    if (text == "clear")
        return Color::Clear();
    return std::nullopt;
}

std::string ColorText(Color color) {
    const std::string rgb = "#" + ToLower(ToHexRgb(color));
    // Compared after rounding, so an alpha of 0.999 still counts as opaque.
    return ToByte(color.A) == 255 ? rgb : fmt::format("{}{:02x}", rgb, ToByte(color.A));
}

std::string ToHexRgb(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.R), ToByte(color.G), ToByte(color.B));
}

} // namespace brackwold
