#pragma once

namespace brackwold {

/// Developer tools hide a run's interface to look at the field alone: the HUD, the joystick and the hero's bars.
class ICheatRunUi {
public:
    virtual ~ICheatRunUi() = default;

    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

} // namespace brackwold
