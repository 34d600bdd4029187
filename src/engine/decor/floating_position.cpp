/*
 * Adds a sine offset to a node's local position on each update.
 */
#include "engine/decor/floating_position.h"

#include "base/frame/frame_loop.h"

namespace brackwold {

void FloatingPosition::Update() {
    const auto swing = static_cast<float>(std::sin(FrameLoop::Current().Time(TimeType::Real) * _speed));
    const Vec2 offset = Vec2{_xAmount, _yAmount} * swing;
    // Taking back the last offset keeps the swings from piling up.
    SetLocalPosition(LocalPosition() + offset - std::exchange(_applied, offset));
}

} // namespace brackwold
