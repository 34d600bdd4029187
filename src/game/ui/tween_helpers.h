#pragma once

#include "base/tween/tween.h"

namespace brackwold {

class Node;

namespace TweenHelpers {

/// A heartbeat of two pulses and a rest, on unscaled time.
Tween CreatePulsingAnimation(Node& node, int times = Tween::Forever);

/// A punch that is kept when it ends, so that its owner can Restart it.
Tween CreateEmphasizeSequence(Node& node, float punchScale = 1.125f, float duration = 0.25f, int vibrato = 2,
                              float elasticity = 0.5f);

} // namespace TweenHelpers

} // namespace brackwold
