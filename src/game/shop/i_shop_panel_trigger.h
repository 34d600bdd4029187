#pragma once

#include "base/reactive/observable.h"
#include "game/shop/shop_category_type.h"

namespace brackwold {

/// Sends a player who is short of something to the shop, at the fitting section. It only publishes: the shop panel
/// of whichever scene is alive answers, and without one a request changes nothing.
class IShopPanelTrigger {
public:
    virtual ~IShopPanelTrigger() = default;

    /// Opens the shop on that section.
    virtual void Show(ShopCategoryType shopCategory) = 0;
    /// The same, and the panel that was open comes back when the shop closes.
    virtual void ShowAndReturn(ShopCategoryType shopCategory) = 0;
    virtual Observable<ShopCategoryType> OnOpen() const = 0;
    virtual Observable<ShopCategoryType> OnOpenAndReturn() const = 0;
};

} // namespace brackwold
