/*
 * Runs a mine's life as one chain of tasks: arm, wait for a step or for the time to run out,
 * explode, and go back. Update and OnTriggerEnter only change _age and _isTriggered, which the
 * waiting task polls.
 */
#include "game/powerups/weapons/explosive_mines/explosive_mines_projectile_view.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "engine/scene/node_tweens.h"
#include "game/powerups/weapons/shared/blast_view.h"

namespace brackwold {

namespace {

constexpr float ArmingSeconds = 0.2f;
/// For a shot without a duration.
constexpr float MaxLifeSeconds = 5;
/// The share by which a slide may be longer or shorter.
constexpr float SlideVariation = 0.1f;

} // namespace

Task<> ExplosiveMinesProjectileView::Activate(bool shouldSlide) {
    // A mine may be laid again, so what the last life left behind is reset before arming.
    _age = 0;
    _isTriggered = false;
    _mine->SetActive(true);
    co_await Arm(shouldSlide);
    // The age counts from the laying, so a life of 5 seconds includes the 0.2 of arming.
    const float life = _dto.Duration != 0 ? _dto.Duration : MaxLifeSeconds;
    co_await AwaitUntil([this, life] { return _isTriggered || _age > life; });
    co_await AnimateExplosion();
    Despawn();
}

Task<> ExplosiveMinesProjectileView::Arm(bool shouldSlide) {
    if (shouldSlide) {
        // With a radius of 2 and a factor of 1, it slides between 1.8 and 2.2 units.
        const float distance = _dto.Radius * _slideFactor * (1 + _random.Range(-SlideVariation, SlideVariation));
        co_await TweenMove(GetNode(), Position() + _random.Direction() * distance, ArmingSeconds);
    } else {
        co_await AwaitSeconds(ArmingSeconds);
    }
    // Switched on last, so that nothing sets the mine off while it arms.
    _trigger->SetLocalScale(_dto.Radius);
    _trigger->SetActive(true);
}

void ExplosiveMinesProjectileView::OnTriggerEnter(Collider& other) {
    if (HitAnDamageable(other))
        _isTriggered = true;
}

Task<> ExplosiveMinesProjectileView::AnimateExplosion() {
    // Off before the blast, so that the ring catches nobody more.
    _trigger->SetActive(false);
    _mine->SetActive(false);
    co_await _blast->Explode(_dto, _dto.Radius);
    _blast->TrySpawnBurningArea(WeaponId::ExplosiveMines);
    co_await _blast->Settle();
}

} // namespace brackwold
