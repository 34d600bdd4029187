/*
 * Moves the shot, then casts its circle from the last position to the new one. Initialize must
 * reset that position, or a reused shot would sweep from where it last ended.
 */
#include "game/powerups/weapons/shared/swept_projectile_view.h"

#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"

namespace brackwold {

void SweptProjectileView::Initialize(const ShootDto& dto) {
    PooledProjectileView::Initialize(dto);
    _lastPosition = Position();
    _touched.clear();
}

void SweptProjectileView::FixedUpdate() {
    Fly();
    if (IsActive())
        Sweep();
}

void SweptProjectileView::Sweep() {
    const Vec2 from = std::exchange(_lastPosition, Rigidbody().Position());
    const Vec2 way = _lastPosition - from;
    const std::vector<const Collider*> touchedBefore = std::exchange(_touched, {});
    for (const CastHit& hit : _physics.CircleCast(from, _radius * LocalScale().X, way, way.Length(), _layerMask)) {
        // Noted before the skip below, so a collider still overlapped stays known: met in steps 1,
        // 2 and 4, it is struck in 1 and 4.
        if (_hitsOnEntry)
            _touched.push_back(hit.Other);
        if (std::ranges::count(touchedBefore, hit.Other) > 0)
            continue;
        if (DamageableView* damageable = HitAnDamageable(*hit.Other))
            Strike(*damageable);
        if (!IsActive())
            return;
    }
}

} // namespace brackwold
