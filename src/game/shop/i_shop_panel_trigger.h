#pragma once

#include "base/tasks/task.h"
#include "game/shop/shop_category_type.h"

namespace brackwold {

/// Sends a player who is short of something to the shop.
class IShopPanelTrigger {
public:
    virtual ~IShopPanelTrigger() = default;

    /// Opens the shop on that page.
    virtual void Show(ShopCategoryType category) = 0;
    /// Ends when the shop has closed again.
    virtual Task<> ShowGems() = 0;
    /// These two bring back the panel that was open.
    virtual void ShowGemsAndReturn() = 0;
    virtual void ShowEnergyAndReturn() = 0;
};

} // namespace brackwold
