/*
 * Turns an enemy's flags and countdowns into the fill, tint, speed, dissolve and scale of its
 * figure. The frost and rage flags and the start and end of a flash all pass through
 * `UpdateState`, which works out the look afresh, while `LateTick` runs the countdowns and writes
 * the flinch straight to the scale. A death first calls `Reset`, then a tween writes to the figure
 * itself, so nothing else may refresh the state while it plays.
 */
#include "game/enemies/views/enemy_animation.h"

#include "base/random/i_random.h"
#include "engine/animation/animator_hash.h"
#include "engine/animation/rig.h"
#include "game/enemies/enemy_config.h"
#include "game/services/performance/i_performance_service.h"

namespace brackwold {

namespace {

constexpr float FlashSeconds = 0.1f;
constexpr float FlinchSeconds = 0.3f;
// One and a half sine waves over the flinch: the figure goes out, back past rest, and out again
// ever more weakly.
constexpr float FlinchSwings = 1.5f;

/// Shares of a normal enemy's death: it swells while it is white, and is gone long before it leaves the field.
constexpr float PopPeaksAt = 0.08f;
constexpr float PopEndsAt = 0.4f;
constexpr float PopScale = 1.3f;
constexpr float RemainsScale = 0.7f;

} // namespace

void EnemyAnimation::Reset() {
    // The tween goes first, or a death still playing would write over the values restored below.
    _death.Kill();
    _isFrozen = _isEnraged = false;
    _flashLeft = _flinchLeft = 0;
    SetLocalScale(1);
    _rig->SetDissolve(0);
    UpdateState();
}

void EnemyAnimation::SetColorOverride(std::optional<Color> color) {
    _colorOverride = color;
    UpdateState();
}

void EnemyAnimation::AnimateHit() {
    if (!_performance.PerformanceModeEnabled())
        _flinchLeft = FlinchSeconds;
    // Only the flash waits for its end; the flinch above starts anew with each hit.
    if (_flashLeft <= 0) {
        _flashLeft = FlashSeconds;
        UpdateState();
    }
}

void EnemyAnimation::LateTick() {
    if (_flashLeft > 0) {
        _flashLeft -= DeltaTime();
        if (_flashLeft <= 0)
            UpdateState();
    }
    if (_flinchLeft > 0) {
        // Stopping at zero makes the last step write a scale of exactly 1. With 0.25 s left,
        // `left` is 0.83 and the sine is at its peak, so a normal enemy is scaled to about (0.83,
        // 1.25).
        _flinchLeft = std::max(_flinchLeft - DeltaTime(), 0.0f);
        const float left = _flinchLeft / FlinchSeconds;
        SetLocalScale(Vec2::One() + Flinch() * (left * std::sin((1 - left) * FlinchSwings * 2 * Pi)));
    }
}

Task<> EnemyAnimation::PlayDeath(float seconds, std::function<void(float)> show) {
    Reset();
    show(0);
    _death = Tween::Value(0, 1, seconds, [show](float share) { show(share); }).SetEase(Ease::Linear).SetLink(*this);
    return _death.Wait();
}

void EnemyAnimation::Change(bool& flag, bool value) {
    if (std::exchange(flag, value) != value)
        UpdateState();
}

void EnemyAnimation::UpdateState() {
    Color fill = Color::Clear();
    // Frost hides a flash, and a flash hides rage. The flash still runs out under the frost.
    if (_isFrozen)
        fill = _config.FrozenColor;
    else if (_flashLeft > 0)
        fill = _config.HitColor.WithAlpha(_config.HitColor.A * FlashStrength());
    else if (_isEnraged)
        fill = _config.EnragedColor;
    _rig->SetFill(fill.WithAlpha(1), fill.A);
    _rig->SetColor(_colorOverride.value_or(_config.DefaultColor));
    _rig->SetSpeed(_isFrozen ? 0 : 1);
}

void EnemySpriteAnimation::SetAnimation(EnemyAnimationType type) {
    if (type == EnemyAnimationType::Walk)
        GetRig().Play(AnimatorHash::Walk, true)->SetNormalizedTime(_random.Value());
    else if (type == EnemyAnimationType::Idle)
        GetRig().Play(AnimatorHash::Idle, true);
    else if (const TrackEntryPtr playing = GetRig().State().Current())
        playing->Speed = 0;
}

Task<> EnemySpriteAnimation::AnimateDie() {
    // `Die` takes the last branch, which stops the track itself. The pose therefore holds although
    // `Reset` sets the rig's speed back to 1.
    SetAnimation(EnemyAnimationType::Die);
    return PlayDeath(DeathSeconds(), [this](float share) {
        // At a share of 0.08 `fading` is 0 and the scale 1.3; at 0.4 it is 1, so the scale is 0.7,
        // the fill has no strength and the figure is dissolved.
        const float fading = InverseLerp(PopPeaksAt, PopEndsAt, share);
        SetLocalScale(Lerp(Lerp(1.0f, PopScale, share / PopPeaksAt), RemainsScale, fading));
        GetRig().SetFill(_config.HitColor.WithAlpha(1), _config.HitColor.A * (1 - fading));
        GetRig().SetDissolve(fading);
    });
}

TrackEntryPtr EnemySkeletalAnimation::SetAnimation(std::string_view clip, bool loop, int track) {
    return GetRig().Play(clip, loop, track);
}

Task<> EnemySkeletalAnimation::AnimateDie() {
    if (_deathEffect)
        GetNode().Instantiate(_deathEffect);
    // Squaring holds the burn back: halfway through, only a quarter is dissolved.
    return PlayDeath(DeathSeconds(), [this](float share) { GetRig().SetDissolve(share * share); });
}

} // namespace brackwold
