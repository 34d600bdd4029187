/*
 * Gives a popup's opener one tile view for each kind of offer, plus an image that darkens the
 * ground behind them. An opening calls Reset, fills and shows the tile it wants, then asks for the
 * ground if needed, since Reset turns both tiles and ground off. The view pointers start null and
 * no method here assigns or checks them, so they must be set before any accessor or Reset runs.
 */
#pragma once

#include "engine/canvas/image.h"
#include "game/shop/panel/tiles/shop_equipment_iap_package_view.h"
#include "game/shop/panel/tiles/shop_full_set_bundle_iap_package_view.h"
#include "game/shop/panel/tiles/shop_generic_iap_package_view.h"
#include "game/shop/panel/tiles/shop_jewel_set_bundle_iap_package_view.h"
#include "game/shop/panel/tiles/shop_simple_iap_package_view.h"
#include "game/shop/panel/tiles/weapon_card_offer_views.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

/// One offer over the current screen, in the tile of its kind, and a darkened ground when asked for.
class PopupOfferPanelView final : public PanelView {
public:
    ShopEquipmentIapPackageView& EquipmentIapPackageView() const { return *_equipmentIapPackageView; }
    ShopSimpleIapPackageView& NoAdsPackageView() const { return *_noAdsPackageView; }
    ShopFullSetBundleIapPackageView& FullSetPackageView() const { return *_fullSetPackageView; }
    ShopGenericIapPackageView& GenericIapPackageView() const { return *_genericIapPackageView; }
    ShopJewelSetBundleIapPackageView& JewelSetPackageView() const { return *_jewelSetPackageView; }
    WeaponSmithCardOfferDetailsView& WeaponSmithCardOfferDetailsView() const {
        return *_weaponSmithCardOfferDetailsView;
    }
    // The same view type as the no-ads tile but a separate member, so filling or showing one
    // leaves the other as it was.
    ShopSimpleIapPackageView& WeaponSmithPackageView() const { return *_weaponSmithPackageView; }

    /// Hides every tile; the card offer's block is shown or hidden by its opening alone.
    void Reset() {
        _equipmentIapPackageView->Visible(false);
        _noAdsPackageView->Visible(false);
        _fullSetPackageView->Visible(false);
        _genericIapPackageView->Visible(false);
        _jewelSetPackageView->Visible(false);
        _weaponSmithPackageView->Visible(false);
        _darkenBackground->SetActive(false);
    }
    // Call it after Reset, which would switch the ground off again.
    void DarkenBackground(bool darken) { _darkenBackground->SetActive(darken); }

private:
    ShopEquipmentIapPackageView* _equipmentIapPackageView = nullptr;
    ShopSimpleIapPackageView* _noAdsPackageView = nullptr;
    ShopFullSetBundleIapPackageView* _fullSetPackageView = nullptr;
    ShopGenericIapPackageView* _genericIapPackageView = nullptr;
    ShopJewelSetBundleIapPackageView* _jewelSetPackageView = nullptr;
    // The accessor of the same name hides the type inside this class, so the type needs its
    // namespace here.
    brackwold::WeaponSmithCardOfferDetailsView* _weaponSmithCardOfferDetailsView = nullptr;
    ShopSimpleIapPackageView* _weaponSmithPackageView = nullptr;
    Image* _darkenBackground = nullptr;

    // A new tile needs its field, its place in this list and a line in Reset, without which it
    // could stay visible under a later offer.
    COMPONENT(PopupOfferPanelView, _equipmentIapPackageView, _noAdsPackageView, _fullSetPackageView,
              _genericIapPackageView, _jewelSetPackageView, _weaponSmithCardOfferDetailsView, _weaponSmithPackageView,
              _darkenBackground);
};

} // namespace brackwold
