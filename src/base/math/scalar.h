#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>

namespace brackwold {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

/// Truncates towards zero. Values beyond the type's range give its nearest limit, and NaN gives 0.
template <std::integral T>
constexpr T SaturatingCast(double value) {
    if (value != value)
        return 0;
    if (value <= static_cast<double>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (value >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return SaturatingCast<int>(std::nearbyint(value));
}

/// Halves go to the even neighbour.
inline std::int64_t RoundToLong(double value) {
    return SaturatingCast<std::int64_t>(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return SaturatingCast<int>(std::floor(value));
}

inline int CeilToInt(double value) {
    return SaturatingCast<int>(std::ceil(value));
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Zero counts as positive.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

/// Works for anything that can be added and scaled: numbers, vectors, colours.
template <typename T>
constexpr T LerpUnclamped(T from, T to, float fraction) {
    return from + (to - from) * fraction;
}

/// The fraction is clamped to 0..1.
template <typename T>
constexpr T Lerp(T from, T to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}

/// Where a value lies between two others, clamped to 0..1. An empty range gives 0.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from < to ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}

/// Wraps a value into 0..length, also from below.
inline float Repeat(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

/// The shortest turn between two angles, in -180..180 degrees.
inline float DeltaAngle(float fromDegrees, float toDegrees) {
    const float turn = Repeat(toDegrees - fromDegrees, 360);
    return turn > 180 ? turn - 360 : turn;
}

inline float LerpAngle(float fromDegrees, float toDegrees, float fraction) {
    return fromDegrees + DeltaAngle(fromDegrees, toDegrees) * Clamp01(fraction);
}

/// Equal to within about one part in a million.
inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

} // namespace brackwold
