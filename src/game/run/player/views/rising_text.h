#pragma once

#include "base/tween/tween.h"

namespace brackwold {

class WorldLabel;

/// Lifts a label from one height to another, fading it in and out again on the way.
Tween RiseAndFade(WorldLabel& text, float fromY, float toY, float seconds);

} // namespace brackwold
