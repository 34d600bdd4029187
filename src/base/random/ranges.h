#pragma once

#include "base/random/i_random.h"
#include "base/records/record.h"

namespace brackwold {

/// Two bounds, both included. Tuning writes it `[0.5, 2]` and a template "0.5,2".
struct FloatRange {
    float Min = 0;
    float Max = 0;
    RECORD(FloatRange, Required(Min), Required(Max));

    float Random(IRandom& random) const { return random.Range(Min, Max); }

    /// The fraction is not clamped.
    constexpr float Lerp(float fraction) const { return Min + (Max - Min) * fraction; }
    constexpr bool operator==(const FloatRange&) const = default;
};

/// Two bounds, both included. Tuning writes it `[1, 3]` and a template "1,3".
struct IntRange {
    int Min = 0;
    int Max = 0;
    RECORD(IntRange, Required(Min), Required(Max));

    int Random(IRandom& random) const { return random.Range(Min, Max + 1); }
    constexpr bool Contains(int value) const { return value >= Min && value <= Max; }
    constexpr bool operator==(const IntRange&) const = default;
};

} // namespace brackwold
