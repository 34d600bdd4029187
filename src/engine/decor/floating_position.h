#pragma once

#include "engine/scene/component.h"

namespace brackwold {

/// Bobs its node along a line, also while the game is paused: `<Image with="FloatingPosition" yAmount="12"/>`.
/// It only adds to the node's local position, so layout and tweens may move the node meanwhile.
class FloatingPosition final : public Component {
public:
    /// While off, the node stays where it is.
    void SetFloating(bool floating) { SetEnabled(floating); }

private:
    COMPONENT(FloatingPosition, _xAmount, _yAmount, _speed);

    void Update() override;

    float _xAmount = 0;
    float _yAmount = 0;
    /// Radians a second.
    float _speed = 3;
    Vec2 _applied;
};

} // namespace brackwold
