/*
 * Shows the portal as a chest by scaling and turning _particleSystem, together with a set of
 * preparation particles. ResetAnimation shrinks everything to nothing, SetupTapToOpenState or
 * SetupView then brings the portal to its resting size, AnimateChestOpen announces the opening
 * between two changes of size, and AnimateAfterRewardAppeared shrinks the portal away and fades in
 * a backdrop. The opening and the closing share _rewardSequence, so starting one kills the other.
 */
#include "game/meta/rewards/chests/runic_portal_chest_view.h"

#include "engine/canvas/canvas_adjuster.h"
#include "engine/canvas/image.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node_tweens.h"

namespace brackwold {

namespace {

constexpr float GatherSeconds = 1;

} // namespace

void RunicPortalChestView::Start() {
    // On a screen wider than the canvas's proportion the effects grow with it, so that they still fill its width.
    if (const CanvasAdjuster* adjuster = GetNode().GetInParent<CanvasAdjuster>())
        _fxesGroup->SetLocalScale(adjuster->WidthIncreaseFactor());
}

// Turns a wanted width into a scale: 600 for a portal that is 400 wide by nature gives 1.5. A
// portal without a width gets 0 instead of a division by zero.
float RunicPortalChestView::ScaleFor(float size) const {
    const float natural = _particleSystem->Size().X;
    return natural > 0 ? size / natural : 0;
}

void RunicPortalChestView::RestPreparationParticles() const {
    for (const ParticlesMapping* particles : _preparationParticles) {
        KillTweens(particles->Transform());
        particles->Transform().SetLocalScale(particles->DefaultSize());
    }
}

// Grows the particles from the scale they have, which is 0 after ResetAnimation, while the portal
// takes its size at once.
void RunicPortalChestView::SetupTapToOpenState() {
    for (const ParticlesMapping* particles : _preparationParticles) {
        KillTweens(particles->Transform());
        TweenScale(particles->Transform(), particles->DefaultSize(), GatherSeconds)
            .SetEase(Ease::OutExpo)
            .SetUnscaled();
    }
    _particleSystem->SetLocalScale(ScaleFor(_defaultSize));
}

void RunicPortalChestView::SetupView(ChestVisualType look, int rewardsAmount) {
    _rewardsAmount = rewardsAmount;
    // A portal opened with nothing in it only offers pulls: it stands open at rest.
    if (look == ChestVisualType::RunicPortalEmpty) {
        // RewardPanelView calls ResetAnimation before SetupView; the other way round, the reset
        // would shrink all this back to 0.
        RestPreparationParticles();
        _particleSystem->SetLocalScale(ScaleFor(_defaultSize));
    }
}

Tween RunicPortalChestView::AnimateChestOpen(bool, CancellationToken, const PowerUpAnimationChestDto&) {
    ResetAnimation();
    _isAnimating = true;
    _isChestOpen = false;
    // The reset has just shrunk these particles to 0, so this has to follow it.
    RestPreparationParticles();
    _rewardSequence.Kill();
    Node& portal = _particleSystem->GetNode();
    const float half = AnimationDurationHalf();
    _rewardSequence =
        Tween::Sequence(*this)
            .Append(TweenScale(portal, ScaleFor(_firstAppearanceScaledSize), half).SetEase(Ease::OutCubic))
            .AppendCallback([this] {
                // Comes between the two scalings, so the presenter can throw out the rewards while
                // the portal still moves on to its default size.
                _isChestOpen = true;
                _chestOpened.OnNext({});
                _fxOpen->Play();
            })
            .Append(TweenScale(portal, ScaleFor(_defaultSize), half).SetEase(Ease::InCubic))
            .Insert(0, TweenRotate(portal, _appearanceRotation, _animationDuration).SetEase(Ease::OutCubic))
            .AppendCallback([this] { _isAnimating = false; })
            .SetUnscaled();
    return _rewardSequence;
}

void RunicPortalChestView::AnimateAfterRewardAppeared() {
    Image& background = _rewardsAmount <= RewardsBgSelectThreshold ? *_rewardBgSmall : *_rewardBgBig;
    _rewardSequence.Kill();
    Node& portal = _particleSystem->GetNode();
    const float half = AnimationDurationHalf();
    _rewardSequence = Tween::Sequence(*this)
                          .Append(TweenScale(portal, 0, half).SetEase(Ease::OutBack))
                          .Join(TweenRotate(portal, _appearanceRotation, half).SetEase(Ease::OutBack))
                          .Join(TweenFade(background, 1, half))
                          .SetEase(Ease::InOutSine)
                          .SetUnscaled();
    // These tweens are not part of _rewardSequence, so killing it does not stop them;
    // ResetAnimation kills them one by one.
    for (const ParticlesMapping* particles : _preparationParticles)
        TweenScale(particles->Transform(), 0, half).SetUnscaled();
}

void RunicPortalChestView::ResetAnimation() {
    _rewardSequence.Kill();
    _isAnimating = false;
    _rewardBgSmall->SetAlpha(0);
    _rewardBgBig->SetAlpha(0);
    for (const ParticlesMapping* particles : _preparationParticles) {
        // A tween left running would overwrite the 0 that is set next.
        KillTweens(particles->Transform());
        particles->Transform().SetLocalScale(0);
    }
    _particleSystem->SetLocalScale(0);
    _particleSystem->GetNode().SetLocalRotation(0);
    _fxOpen->StopAndClear();
}

} // namespace brackwold
