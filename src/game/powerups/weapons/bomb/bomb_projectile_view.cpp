/*
 * Flies a bomb along a curved path to its target, explodes it there and despawns the view after
 * the smoke. `ThrowAt` runs these steps in order.
 */
#include "game/powerups/weapons/bomb/bomb_projectile_view.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "game/powerups/weapons/shared/blast_view.h"

namespace brackwold {

Task<> BombProjectileView::ThrowAt(Vec2 target) {
    // Has to be read before the view moves to the target. From then on it is the bomb's local
    // offset, which shrinks to zero in flight.
    const Vec2 start = Position() - target;
    const float radius = _dto.Radius * _areaMultiplier;
    SetPosition(target);
    _marker->SetLocalScale(radius);
    _marker->SetActive(true);
    _bomb->SetActive(true);
    co_await Fly(start);
    _marker->SetActive(false);
    _bomb->SetActive(false);

    co_await _blast->Explode(_dto, radius);
    _blast->TrySpawnBurningArea(_dto.WeaponId);
    Settle().Forget();
}

Task<> BombProjectileView::Fly(Vec2 start) {
    // 6 units at a speed of 12 take 0.5 seconds. A throw at the view's own position takes 0, so
    // the loop, and with it each division by `duration`, is skipped.
    const float duration = start.Length() / _dto.Speed;
    const Vec2 bulge = Vec2::Up() * _lift + start.Perpendicular() * (_swerve * _random.RandomSign());
    const auto pointAt = [&](float time) {
        return start * (1 - time / duration) + bulge * _curve.Evaluate(time / duration);
    };
    for (float time = 0; time < duration; time += DeltaTime()) {
        constexpr float LookAheadSeconds = 0.01f;
        _bomb->SetLocalPosition(pointAt(time));
        _bomb->SetLocalRotation((pointAt(time + LookAheadSeconds) - pointAt(time)).Angle());
        co_await NextFrame();
    }
}

Task<> BombProjectileView::Settle() {
    co_await _blast->Settle();
    Despawn();
}

} // namespace brackwold
