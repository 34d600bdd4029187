/*
 * Asks in each LateUpdate whether the widget is culled, and publishes the opposite.
 */
#include "game/ui/widgets/image_visible_provider.h"

#include "engine/canvas/ui_utility.h"
#include "engine/canvas/widget.h"

namespace brackwold {

void ImageVisibleProvider::LateUpdate() {
    _visible.Set(!IsCulled(Widget::Of(GetNode())));
}

} // namespace brackwold
