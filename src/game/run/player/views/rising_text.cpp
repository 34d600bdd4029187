/*
 * Puts the label at its start, invisible, and returns a sequence that moves and fades it at the
 * same time.
 */
#include "game/run/player/views/rising_text.h"

#include "engine/scene/node_tweens.h"
#include "engine/text/world_label.h"

namespace brackwold {

Tween RiseAndFade(WorldLabel& text, float fromY, float toY, float seconds) {
    text.SetLocalPosition({0, fromY});
    text.SetAlpha(0);
    // Each of the two fade loops takes half the time: over 1 second the label is opaque at 0.5 and
    // gone at 1, as the rise ends.
    return Tween::Sequence(text.GetNode())
        .Append(TweenLocalMoveY(text.GetNode(), toY, seconds).SetEase(Ease::OutCubic))
        .Join(TweenFade(text, 1, seconds / 2).SetEase(Ease::OutQuint).SetLoops(2, LoopType::Yoyo));
}

} // namespace brackwold
