#pragma once

#include "base/format/time_format.h"
#include "base/reactive/reactive_property.h"

namespace brackwold {

/// A countdown's seconds, once for each whole second that a clock shows: a label that follows this formats its text
/// and lays itself out once a second, not once a frame. They are rounded as the formatter rounds them, up.
inline double WholeSeconds(double seconds) {
    return CountdownSeconds(seconds);
}

inline Observable<double> WholeSecondsLeft(const ReactiveProperty<double>& secondsLeft) {
    return secondsLeft.Map(&WholeSeconds).DistinctUntilChanged();
}

} // namespace brackwold
