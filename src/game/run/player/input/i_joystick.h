#pragma once

namespace brackwold {

/// What the first run's lessons need of the floating joystick.
class IJoystick {
public:
    virtual ~IJoystick() = default;

    /// Whether a finger is down on the steering area.
    virtual bool TouchInProgress() const = 0;
    /// The hint that shows where to drag.
    virtual void SetTutorialBubbleVisible(bool visible) = 0;
};

} // namespace brackwold
