/*
 * Draws a chest by switching between closed and open parts, and supplies the steps from which an
 * opening is built. BeginOpening restores the closed pose and makes the timeline, InsertShake and
 * AppendJump add to it, and BurstOpen swaps closed for open. Both the hop and an opening begin
 * with ResetAnimation, which kills the other, so the two do not run together.
 */
#include "game/meta/rewards/chests/drawn_chest_view.h"

#include "base/text/strings.h"
#include "engine/canvas/image.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node_tweens.h"
#include "game/meta/rewards/animation_config.h"

namespace brackwold {

namespace {

constexpr float HopPause = 0.7f;
constexpr float HopSeconds = 0.6f;
constexpr Vec2 HopStretch{-0.05f, 0.09f};
constexpr float RadianceSeconds = 0.35f;
/// The chest falls back in this share of the time that its jump took.
constexpr float FallShare = 1.0f / 3;

} // namespace

void DrawnChestView::SetupView(ChestVisualType look, int /*rewardsAmount*/) {
    // The empty portal shares the portal's sprites.
    if (look == ChestVisualType::RunicPortalEmpty)
        look = ChestVisualType::RunicPortal;
    const std::string name = ToSnakeCase(fmt::format("{}", look));
    _closedChest->SetSprite("rewards/chest_" + name);
    _openChest->SetSprite("rewards/open_chest_" + name);
}

void DrawnChestView::SetupTapToOpenState() {
    ResetAnimation();
    _hop = Tween::Sequence(*this)
               .Append(PunchScale(_chestRect->GetNode(), HopStretch, HopSeconds, {.Vibrato = 7}))
               .AppendInterval(HopPause)
               .SetLoops(Tween::Forever)
               .SetUnscaled();
}

void DrawnChestView::ResetAnimation() {
    // Both tweens must stop before the pose is written, or they would go on moving the chest away
    // from it.
    _hop.Kill();
    _rewardSequence.Kill();
    _isAnimating = false;
    _isChestOpen = false;
    _chestRect->GetNode().SetLocalRotation(0);
    _chestRect->SetLocalScale(1);
    _chestRect->SetOffset({});
    _closedChest->SetActive(true);
    _openChest->SetActive(false);
    _leak->SetAlpha(0);
    _radiance->SetActive(false);
    _rotunda->SetActive(true);
}

Tween DrawnChestView::BeginOpening(bool stopsGlow) {
    ResetAnimation();
    // Set after the reset, which clears it and also switches the rotunda back on.
    _isAnimating = true;
    _rotunda->SetActive(!stopsGlow);
    return _rewardSequence = Tween::Sequence(*this).SetUnscaled();
}

void DrawnChestView::InsertShake(const Tween& opening, int loops, Ease ease) const {
    Node& chest = _chestRect->GetNode();
    const float swing = _config.ChestRotateDuration;
    // With swings of 0.2 s and 4 loops, the chest turns to one side in 0.05 s, then makes 4 swings
    // across until 0.85 s. `loops` must be above 0, as it divides here.
    const float firstTurn = swing / static_cast<float>(loops);
    const Tween shake =
        TweenRotate(chest, -_config.ChestRotateAngle, swing).SetEase(ease).SetLoops(loops, LoopType::Yoyo);
    opening.Insert(0, TweenFade(*_leak, 1, shake.Duration()).SetEase(Ease::InSine))
        .Insert(0, TweenRotate(chest, _config.ChestRotateAngle, firstTurn).SetEase(ease))
        .Insert(firstTurn, shake);
}

void DrawnChestView::AppendJump(const Tween& opening) const {
    const TweenProperty offset([this] { return _chestRect->Offset(); }, [this](Vec2 to) { _chestRect->SetOffset(to); });
    // A JumpDuration of 0.6 gives 0.6 s for the jump and 0.2 s for the fall back to the zero
    // offset.
    const float seconds = _config.JumpDuration;
    opening
        .Append(Tween::JumpTo(offset, _config.ChestJumpVector, _config.ChestJumpPower, 1, seconds)
                    .SetEase(_config.ChestJumpEase))
        .Append(TweenOffset(*_chestRect, {}, seconds * FallShare).SetEase(_config.ChestJumpEaseReturn));
}

void DrawnChestView::BurstOpen() {
    // The squash and shake can leave the chest scaled or tilted, so the open one starts from a
    // straight pose.
    _chestRect->GetNode().SetLocalRotation(0);
    _chestRect->SetLocalScale(1);
    _closedChest->SetActive(false);
    _openChest->SetActive(true);
    _radiance->SetActive(true);
    // Runs apart from the opening's timeline, so killing that does not stop it.
    TweenScale(_radiance->GetNode(), 1, RadianceSeconds).From(0).SetEase(Ease::OutBack).SetUnscaled();
    _burst->Play();
    _isChestOpen = true;
}

} // namespace brackwold
