#pragma once

#include "engine/canvas/image.h"
#include "game/shop/panel/tiles/shop_generic_iap_package_view.h"
#include "game/shop/panel/tiles/shop_simple_iap_package_view.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

/// One offer over the current screen: the no-ads tile or a bundle's tile, and a darkened ground when asked for.
class PopupOfferPanelView final : public PanelView {
public:
    ShopSimpleIapPackageView& NoAdsPackageView() const { return *_noAdsPackageView; }
    ShopGenericIapPackageView& GenericIapPackageView() const { return *_genericIapPackageView; }

    void Reset() {
        _noAdsPackageView->SetVisible(false);
        _genericIapPackageView->SetVisible(false);
        _darkenBackground->SetActive(false);
    }
    void DarkenBackground(bool darken) { _darkenBackground->SetActive(darken); }

private:
    ShopSimpleIapPackageView* _noAdsPackageView = nullptr;
    ShopGenericIapPackageView* _genericIapPackageView = nullptr;
    Image* _darkenBackground = nullptr;

    COMPONENT(PopupOfferPanelView, _noAdsPackageView, _genericIapPackageView, _darkenBackground);
};

} // namespace brackwold
