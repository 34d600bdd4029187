/*
 * Builds the endless hopping tween for a widget.
 */
#include "game/shop/merchant/jump_tween_builder.h"

#include "engine/canvas/widget.h"

namespace brackwold::JumpTweenBuilder {

Tween CreateJumpTween(Widget& rect, float jumpHeight, float jumpDuration, int numberOfBounces, float finalDuration) {
    // Read once, when the tween is built: moving the widget later does not move its resting place.
    const Vec2 rest = rect.Offset();
    const TweenProperty offset([&rect] { return rect.Offset(); }, [&rect](Vec2 to) { rect.SetOffset(to); });
    // The jump ends 0.1 off the rest, so the callback then sets the exact offset.
    return Tween::Sequence(rect)
        .Append(Tween::JumpTo(offset, rest + Vec2{0, 0.1f}, jumpHeight, numberOfBounces, jumpDuration)
                    .SetEase(Ease::OutQuad))
        .AppendCallback([&rect, rest] { rect.SetOffset(rest); })
        .SetLoops(Tween::Forever)
        .SetDelay(finalDuration)
        .KeepAlive();
}

} // namespace brackwold::JumpTweenBuilder
