#pragma once

#include "base/lifetime/cancellation.h"
#include "base/tasks/task.h"
#include "base/tween/ease.h"
#include "engine/scene/node.h"

namespace brackwold {

// Movers that carry a node along a circle. Each makes its first step at once, and ends quietly, leaving the node where
// it is, when the token is cancelled or the node is gone. A pooled view passes `WhileEnabled().Token()`.

/// With a positive radius the arc's centre lies to the right of the way; one that is too small gives a half circle.
Task<> ArcPath(Handle<Node> node, Vec2 end, float radius, float duration, Ease ease, CancellationToken token);

/// The same, towards a node that may move meanwhile.
Task<> ArcPathFollowEnd(Handle<Node> node, Handle<Node> end, float radius, float duration, Ease ease,
                        CancellationToken token);

/// Turns by so many degrees, at the radius, from the direction in which the node lies now.
Task<> RotateAroundPivotFromInitialPosition(Handle<Node> node, Vec2 pivot, float radius, float angle, float duration,
                                            Ease ease, CancellationToken token);

} // namespace brackwold
