#pragma once

#include "base/random/i_random.h"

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

} // namespace brackwold
