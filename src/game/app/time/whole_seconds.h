#pragma once

#include "base/reactive/reactive_property.h"

#include <cmath>

namespace brackwold {

/// A countdown's seconds, once for each whole second that a clock shows: a label that follows this formats its text
/// and lays itself out once a second, not once a frame. The milliseconds are rounded first, as the formatter does.
inline double WholeSeconds(double seconds) {
    return std::floor(std::round(seconds * 1000) / 1000);
}

inline Observable<double> WholeSecondsLeft(const ReactiveProperty<double>& secondsLeft) {
    return secondsLeft.Map(&WholeSeconds).DistinctUntilChanged();
}

} // namespace brackwold
