#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/meta/equipment/equipment_type.h"
#include "game/shop/panel/tiles/shop_equipment_offer_tile_view.h"

#include <vector>

namespace brackwold {

/// One slot of a set bundle: the piece's icon, tapped for a preview.
class EquipmentItemShopView final : public Component {
public:
    void SetIcon(const SpriteRef& icon) { _icon->SetSprite(icon); }
    ReactiveButton& Button() const { return *_button; }
    EquipmentType Type() const { return _type; }
    void Visible(bool visible) { SetActive(visible); }

private:
    Image* _icon = nullptr;
    ReactiveButton* _button = nullptr;
    EquipmentType _type = EquipmentType::Armor;

    COMPONENT(EquipmentItemShopView, _icon, _button, _type);
};

/// A bundle of a whole set of equipment: a slot for each kind of piece, the contents as text, the set in the title.
class ShopFullSetBundleIapPackageView final : public ShopEquipmentOfferTileView {
public:
    const OrderedDictionary<EquipmentType, EquipmentItemShopView*>& EquipmentItemShopViews();

private:
    std::vector<EquipmentItemShopView*> _setItemViews;
    OrderedDictionary<EquipmentType, EquipmentItemShopView*> _equipmentItemShopViews;

    COMPONENT(ShopFullSetBundleIapPackageView, _setItemViews);
};

} // namespace brackwold
