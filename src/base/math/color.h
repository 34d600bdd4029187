/*
 * Holds four float channels and does plain arithmetic on them. The operators do not clamp: White()
 * + White() has every channel at 2, alpha included.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace brackwold {

/// An sRGB colour with straight alpha. Channels run from 0 to 1; the default is opaque white.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// From 0xRRGGBB.
    static constexpr Color FromRgb(std::uint32_t rgb) {
        // 0xff8000 gives R 1, G 128 / 255 or about 0.5, and B 0; alpha stays at its default of 1.
        return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f};
    }

    /// Hue, saturation and value all run from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value) {
        const auto channel = [&](float offset) {
            // For hue 0 at full saturation and value, the offsets 5, 3 and 1 give minimums of -1,
            // 1 and 1, clamped to 0, 1 and 1, so the channels are 1, 0 and 0: red.
            const float sector = std::fmod(offset + hue * 6, 6.0f);
            return value - value * saturation * std::clamp(std::min(sector, 4 - sector), 0.0f, 1.0f);
        };
        return {channel(5), channel(3), channel(1)};
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(Color other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

} // namespace brackwold
