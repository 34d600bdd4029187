#pragma once

#include "base/math/vec2.h"
#include "base/reactive/reactive_property.h"

namespace brackwold {

/// Where the hero last moved. It starts out facing down.
class IPlayerDirectionModel {
public:
    virtual ~IPlayerDirectionModel() = default;

    /// Degrees anticlockwise from up, so right is -90.
    virtual const ReactiveProperty<int>& MovementAngleDirection() const = 0;
    virtual const ReactiveProperty<Vec2>& NormalizedDirection() const = 0;
    virtual void UpdateMovement(int angle, Vec2 normalizedDirection) = 0;
};

} // namespace brackwold
