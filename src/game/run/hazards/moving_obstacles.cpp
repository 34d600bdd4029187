/*
 * Carries each hazard from pool to pool in one coroutine: spawn at the start, await the whole
 * journey, despawn. The pool and the spawned views are all tied to the owner's disposer.
 */
#include "game/run/hazards/moving_obstacles.h"

#include "engine/scene/scene_bindings.h"
#include "game/run/hazards/moving_obstacle_view.h"

namespace brackwold {

MovingObstacles::MovingObstacles(TemplateRef source, IDisposer& owner)
    : _owner(owner), _views(InstantiateViewPool<MovingObstacleView>(_container, std::move(source), 0, true, &owner)) {}

Task<> MovingObstacles::Send(Vec2 start, Vec2 velocity, float damage) {
    MovingObstacleView& obstacle = _views.Spawn(_owner, start);
    co_await obstacle.Move(velocity, damage, {});
    _views.Despawn(obstacle);
}

} // namespace brackwold
