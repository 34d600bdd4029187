#pragma once

#include "base/records/record.h"
#include "base/tween/curve.h"

#include <algorithm>

namespace brackwold {

/// How something rises over the seconds of a clock.
struct EventScalingSettings {
    float Duration = 1;
    Curve AnimationCurve;
    RECORD(EventScalingSettings, Duration, AnimationCurve);

    float Evaluate(float from, float to, float seconds) const {
        return EasedValue(from, to, std::clamp(seconds / Duration, 0.0f, 1.0f), AnimationCurve);
    }
};

} // namespace brackwold
