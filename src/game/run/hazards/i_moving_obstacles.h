#pragma once

#include "base/inject/inject.h"
#include "base/math/vec2.h"
#include "base/tasks/task.h"
#include "engine/scene/template_ref.h"

namespace brackwold {

class IDisposer;

/// Hazards of one template that travel in straight lines, for a feature that sends its own: a boss's whirlwinds.
class IMovingObstacles {
public:
    virtual ~IMovingObstacles() = default;

    /// Sends one from the start at the velocity, in units a second. Completes when it is well out of sight or has
    /// burst. The damage is a share of the hero's full health.
    virtual Task<> Send(Vec2 start, Vec2 velocity, float damage) = 0;
};

/// What is still under way goes with the disposer, and the hazards with it.
using IMovingObstaclesFactory = IFactory<IMovingObstacles&, TemplateRef, IDisposer&>;

} // namespace brackwold
