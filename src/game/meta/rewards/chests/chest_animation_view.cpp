/*
 * Plays the ordinary chest's opening as one timeline of squash and shake, burst, then jump and
 * fall, using the steps of DrawnChestView, which keeps the timeline in _rewardSequence for
 * FastForwardAnimation to complete.
 */
#include "game/meta/rewards/chests/chest_animation_view.h"

#include "engine/canvas/widget.h"
#include "engine/scene/node_tweens.h"
#include "game/meta/rewards/animation_config.h"

namespace brackwold {

Tween ChestAnimationView::AnimateChestOpen(bool stopParticleSystem, CancellationToken,
                                           const PowerUpAnimationChestDto&) {
    const Tween opening = BeginOpening(stopParticleSystem);
    opening.Append(TweenScaleY(_chestRect->GetNode(), _config.ChestScaleY, _config.ChestScaleYDuration)
                       .SetEase(_config.ChestScaleYEase));
    // Inserted from time 0, so the shake overlaps the squash instead of following it.
    InsertShake(opening, _config.ChestRotateLoops, _config.ChestRotateEase);
    opening.AppendCallback([this] {
        BurstOpen();
        // Sent after the burst, so listeners find IsChestOpen() already true.
        _chestOpened.OnNext({});
    });
    AppendJump(opening);
    return opening.AppendCallback([this] { _isAnimating = false; });
}

void ChestAnimationView::ShowClosed(ChestVisualType look) {
    SetupView(look, 0);
    SetupTapToOpenState();
}

void ChestAnimationView::FastForwardAnimation() {
    _rewardSequence.Complete();
}

} // namespace brackwold
