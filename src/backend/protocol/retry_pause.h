#pragma once

#include "base/random/i_random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace brackwold {

/// A client that a node turned away for now, or lost, waits before it asks again: the pause that the node asked for
/// or that the client chose, and up to a fifth longer at random, so that the clients that one refusal or one outage met
/// together do not all come back in the same instant.
inline constexpr float RetryPauseSpread = 0.2f;

/// The pause, in any unit, spread so.
inline float SpreadPause(float pause, IRandom& random) {
    return pause * random.Range(1.0f, 1 + RetryPauseSpread);
}

inline std::chrono::milliseconds SpreadPause(std::chrono::milliseconds pause, IRandom& random) {
    return std::chrono::milliseconds(std::lround(SpreadPause(static_cast<float>(pause.count()), random)));
}

/// The pause before the next try after so many failures in a row: the first, doubled for each failure since, and never
/// more than the longest. The one rule for every client that tries again by itself, so that none asks again at once
/// after the same refusal. Whoever waits spreads it (SpreadPause) where many clients may have failed together, and
/// waits at least what the node asked for (Retry-After).
inline float GrowingPause(int failures, float first, float longest) {
    const int doublings = std::clamp(failures - 1, 0, 30);
    return std::min(longest, first * std::exp2(static_cast<float>(doublings)));
}

} // namespace brackwold
