#pragma once

#include "game/ui/controls/reactive_button.h"

namespace brackwold {

/// The arrow back to the current place of a map: `<ui.scroll_back_button/>`. It shows once the map is scrolled far
/// from that place, and points towards it.
class ScrollBackButton final : public ReactiveButton {
public:
    /// How far the current place lies above the middle of the window, in canvas units; below it is negative.
    void SetDistance(float distance);

private:
    float _distanceTrigger = 600;

    COMPONENT(ScrollBackButton, _distanceTrigger);
};

} // namespace brackwold
