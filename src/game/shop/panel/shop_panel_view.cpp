/*
 * Indexes the template's sections by category on waking, where a category listed twice throws, and
 * has each section recheck its visibility on every update, so that later changes of tiles show.
 */
#include "game/shop/panel/shop_panel_view.h"

#include "game/shop/panel/shop_more_offers_button_view.h"

#include <fmt/format.h>

namespace brackwold {

void ShopPanelView::Awake() {
    PanelView::Awake();
    for (ShopCategoryView* section : _shopCategoryViews) {
        if (_shopCategoryViewsDictionary.ContainsKey(section->CategoryType()))
            throw std::logic_error(fmt::format("The shop has two sections {}", section->CategoryType()));
        _shopCategoryViewsDictionary.Add(section->CategoryType(), section);
    }
}

void ShopPanelView::Update() {
    for (ShopCategoryView* section : _shopCategoryViews)
        section->CheckVisibility();
}

} // namespace brackwold
