#pragma once

#include "base/math/scalar.h"

namespace brackwold {

/// Both bounds are excluded.
template <typename T>
constexpr bool InRange(T value, T minExclusive, T maxExclusive) {
    return minExclusive < value && value < maxExclusive;
}

inline int RoundUpToMultiple(int value, int step) {
    return SaturatingCast<int>(std::ceil(static_cast<double>(value) / step) * step);
}

/// Rounds up, for amounts of currency, which go past the range of an int.
inline std::int64_t CeilToLong(double value) {
    return SaturatingCast<std::int64_t>(std::ceil(value));
}

/// Rounds up.
inline int RoundTo5(int value) {
    return RoundUpToMultiple(value, 5);
}

/// Rounds up.
inline int RoundTo100(int value) {
    return RoundUpToMultiple(value, 100);
}

/// Halves go to the even hundred, and a positive value gives at least 100.
inline int RoundValueToNearst100(double value) {
    const int rounded = SaturatingCast<int>(std::nearbyint(value / 100) * 100);
    return value > 0 && rounded == 0 ? 100 : rounded;
}

} // namespace brackwold
