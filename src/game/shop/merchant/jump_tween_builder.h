#pragma once

#include "base/tween/tween.h"

namespace brackwold {

class Widget;

namespace JumpTweenBuilder {

/// A few hops on the spot, then a rest, for ever: a reward that waits to be claimed. The widget lands where it began
/// after each cycle, and the tween is kept when it ends, so that its owner kills it.
Tween CreateJumpTween(Widget& rect, float jumpHeight, float jumpDuration, int numberOfBounces, float finalDuration);

} // namespace JumpTweenBuilder

} // namespace brackwold
