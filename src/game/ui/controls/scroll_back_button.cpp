#include "game/ui/controls/scroll_back_button.h"

#include "engine/canvas/image.h"

#include <cmath>

namespace brackwold {

void ScrollBackButton::SetDistance(float distance) {
    // The arrow points down, and turns up for a place above the middle of the window (canvas Y runs up).
    IconImage()->SetFlipY(distance >= 0);
    SetVisible(std::abs(distance) > _distanceTrigger);
}

} // namespace brackwold
