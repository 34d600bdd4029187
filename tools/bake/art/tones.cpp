/*
 * Reads a hex colour with trailing tone signs, applies the signs from left to right and writes the
 * result as eight hex digits. The work is done on channels from 0 to 1, and rounding to bytes
 * happens once at the end, so several steps do not add up rounding errors.
 */
#include "bake/art/tones.h"

#include "base/math/color.h"
#include "base/math/scalar.h"

#include <fmt/format.h>

namespace brackwold {
namespace {

// Shadows lean towards the violet of the outline and lights towards cream, which keeps both from looking grey.
constexpr Color ShadeFactor{0.82f, 0.78f, 0.85f};
constexpr float ShadeSaturation = 1.35f;
constexpr Color Light{1, 1, 0.96f};
constexpr float LightShare = 0.36f;

// The digits are checked first, so std::stoi has no bad input to throw on. A single digit is
// divided by 15, which makes "f" full strength like "ff"; a missing alpha counts as 1.
std::optional<Color> ParseHex(std::string_view digits) {
    const std::size_t count = digits.size();
    if (digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos ||
        (count != 3 && count != 4 && count != 6 && count != 8))
        return std::nullopt;
    const std::size_t width = count <= 4 ? 1 : 2;
    const auto channel = [&](std::size_t index) {
        if (index * width >= count)
            return 1.0f;
        return std::stoi(std::string(digits.substr(index * width, width)), nullptr, 16) / (width == 1 ? 15.0f : 255.0f);
    };
    return Color{channel(0), channel(1), channel(2), channel(3)};
}

// The strongest channel keeps its value and the others sink, which deepens the colour: beside a
// peak of 1, a channel of 0.5 falls to about 0.39. The factor then darkens all three. Black is
// handled apart to avoid dividing by zero.
Color Darker(Color colour) {
    const float peak = std::max({colour.R, colour.G, colour.B});
    const auto deepen = [&](float channel) { return peak == 0 ? 0 : peak * std::pow(channel / peak, ShadeSaturation); };
    return Color{deepen(colour.R), deepen(colour.G), deepen(colour.B), colour.A} * ShadeFactor;
}

} // namespace

std::optional<std::string> ResolveTones(std::string_view colour) {
    if (!colour.starts_with('#'))
        return std::nullopt;
    const std::size_t end = colour.find_last_not_of("+-") + 1;
    std::optional<Color> tone = ParseHex(colour.substr(1, end - 1));
    if (!tone)
        return std::nullopt;
    for (const char step : colour.substr(end))
        tone = step == '-' ? Darker(*tone) : Lerp(*tone, Light.WithAlpha(tone->A), LightShare);

    const auto byte = [](float channel) { return RoundToInt(channel * 255); };
    // Alpha is written even for opaque colours; SvgWriter::Shape relies on those last two digits
    // for a glow.
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(tone->R), byte(tone->G), byte(tone->B), byte(tone->A));
}

} // namespace brackwold
