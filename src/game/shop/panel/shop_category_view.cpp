/*
 * Shows a section when at least one direct child of its content is active, and hides it otherwise.
 */
#include "game/shop/panel/shop_category_view.h"

#include "engine/text/label.h"

#include <algorithm>

namespace brackwold {

void ShopCategoryView::CheckVisibility() {
    if (_categoryType == ShopCategoryType::EquipmentChests)
        return;
    const auto children = _content->Children();
    // Empty content gives false, so the section is hidden.
    SetIsVisible(std::ranges::any_of(children, [](const Node* tile) { return tile->IsActiveSelf(); }));
}

} // namespace brackwold
