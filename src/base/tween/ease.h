#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// How a tween gathers and loses speed. `In` starts slowly, `Out` ends slowly; Back and Elastic overshoot.
NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

/// Makes the Back eases pass their target by a tenth.
inline constexpr float DefaultOvershoot = 1.70158f;

/// The eased share of the way at a fraction of the time, which is clamped to 0..1. The ends are exactly 0 and 1.
float Eased(Ease ease, float fraction, float overshoot = DefaultOvershoot);

/// For numbers, vectors and colours.
template <typename T>
T EasedValue(T from, T to, float fraction, Ease ease) {
    return from + (to - from) * Eased(ease, fraction);
}

} // namespace brackwold
