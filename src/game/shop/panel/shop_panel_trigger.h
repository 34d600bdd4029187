#pragma once

#include "base/reactive/subject.h"
#include "game/shop/i_shop_panel_trigger.h"

namespace brackwold {

/// Bound once in the savegame scope, so that callers of either scene reach the shop of the scene that is alive.
class ShopPanelTrigger final : public IShopPanelTrigger {
public:
    void Show(ShopCategoryType shopCategory) override { _openSubject.OnNext(shopCategory); }
    void ShowAndReturn(ShopCategoryType shopCategory) override { _openAndReturnSubject.OnNext(shopCategory); }
    Observable<ShopCategoryType> OnOpen() const override { return _openSubject; }
    Observable<ShopCategoryType> OnOpenAndReturn() const override { return _openAndReturnSubject; }

private:
    Subject<ShopCategoryType> _openSubject;
    Subject<ShopCategoryType> _openAndReturnSubject;
};

} // namespace brackwold
