/*
 * Flies a projectile in legs of equal time, each awaited before the next. The token is checked
 * between them, so a view that is disabled in flight starts no further leg and is not despawned a
 * second time.
 */
#include "game/powerups/weapons/shared/returning_projectile_view.h"

#include "game/powerups/views/weapon_helpers.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

Task<> ReturningProjectileView::AnimateShoot(Vec2 direction, ReturningFlight flight) {
    const CancellationToken life = WhileEnabled().Token();
    const float leg = flight.LegSeconds(_dto);
    // Taken once, so the circling stays round the place where the hero stood at the shot; only the
    // way back follows him.
    const Vec2 pivot = _playerHeroView->Position();
    Node& node = GetNode();

    co_await ArcPath(node, Position() + direction * _dto.Radius, flight.ArcSize, leg, flight.EaseStart, life);
    if (flight.SweepAngle != 0 && !life.IsCancellationRequested())
        co_await RotateAroundPivotFromInitialPosition(node, pivot, _dto.Radius, flight.SweepAngle, leg,
                                                      flight.EaseStart, life);
    if (!life.IsCancellationRequested())
        co_await ArcPathFollowEnd(node, _playerHeroView->GetNode(), flight.ArcSize, leg, flight.EaseReturn, life);
    if (!life.IsCancellationRequested())
        Despawn();
}

} // namespace brackwold
