#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/math/vec2.h"
#include "base/reactive/subject.h"

#include <optional>

namespace brackwold {

class FrameLoop;
class Input;
class Screen;

enum class Gesture { Left, Right, Up, Down, Tap };

/// Recognises the swipes and taps of a single finger; the arrow keys and the space bar stand in for them. A touch
/// makes one gesture at most. No scope installs it, as the joystick is all that steers.
class GestureInputModel final : public ITickable {
public:
    void Tick() override;
    Observable<Gesture> OnGesture() const { return _gestures; }

private:
    void FollowTouch();
    void ReadKeys();

    const Input& _input = Inject();
    const Screen& _screen = Inject();
    const FrameLoop& _frames = Inject();
    Subject<Gesture> _gestures;
    /// Empty while no touch is followed.
    std::optional<Vec2> _startingTouch;
    float _secondsTouching = 0;
};

} // namespace brackwold
