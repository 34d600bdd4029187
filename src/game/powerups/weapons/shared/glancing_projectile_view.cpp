/*
 * Spreads a glance over two steps: GlanceOff only stores a direction, and the next Fly turns the
 * velocity by it and clears it, so one glance turns the flight once.
 */
#include "game/powerups/weapons/shared/glancing_projectile_view.h"

#include "game/enemies/i_enemy_target_provider.h"
#include "game/enemies/views/enemy_view.h"

namespace brackwold {

void GlancingProjectileView::Initialize(const ShootDto& dto) {
    SweptProjectileView::Initialize(dto);
    _ricochetDirection.reset();
}

void GlancingProjectileView::Fly() {
    // The part of the velocity along the axis is kept and the part across it is flipped: with the
    // axis (1, 0), a velocity of (3, 4) becomes (3, -4).
    if (const std::optional<Vec2> axis = std::exchange(_ricochetDirection, std::nullopt))
        SetMovementSpeed(Reflect(_directionSpeedVector, axis->Perpendicular()));
    SweptProjectileView::Fly();
}

void GlancingProjectileView::GlanceOff(const EnemyView& hit, const EnemyView* next) {
    if (!next)
        next = _enemyTargetProvider.GetRandomEnemy();
    _ricochetDirection = next ? (next->Position() - Position()).Normalized() : hit.Direction();
}

} // namespace brackwold
