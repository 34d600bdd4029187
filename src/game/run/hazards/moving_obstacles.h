#pragma once

#include "base/tasks/task_owner.h"
#include "engine/scene/i_view_pool.h"
#include "game/run/hazards/i_moving_obstacles.h"

namespace brackwold {

class Container;
class MovingObstacleView;

/// A pool of one moving hazard, each sent as it is spawned and put back when it has gone.
class MovingObstacles final : public IMovingObstacles, public TaskOwner {
public:
    MovingObstacles(TemplateRef source, IDisposer& owner);

    Task<> Send(Vec2 start, Vec2 velocity, float damage) override;

private:
    Container& _container = Inject();
    IDisposer& _owner;
    IViewPool<MovingObstacleView>& _views;
};

} // namespace brackwold
