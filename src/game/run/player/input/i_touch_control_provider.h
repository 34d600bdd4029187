#pragma once

#include "base/reactive/reactive_property.h"
#include "game/run/player/input/touch_control_info.h"

namespace brackwold {

/// The player's steering, by joystick or by the arrow keys.
class ITouchControlProvider {
public:
    virtual ~ITouchControlProvider() = default;

    virtual const ReactiveProperty<brackwold::TouchControlInfo>& TouchControlInfo() const = 0;
};

} // namespace brackwold
