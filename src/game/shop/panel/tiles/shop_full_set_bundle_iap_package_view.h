#pragma once

#include "base/collections/ordered_dictionary.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/meta/equipment/equipment_type.h"
#include "game/ui/controls/reactive_button.h"

#include <vector>

namespace brackwold {

class ParticleEmitter;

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
class ShopFullSetBundleIapPackageView final : public Component {
public:
    const OrderedDictionary<EquipmentType, EquipmentItemShopView*>& EquipmentItemShopViews();
    void OfferValue(int value);
    void Name(const std::string& name) { _name->SetText(name); }
    void DescriptionText(const std::string& text) { _descriptionText->SetText(text); }
    ReactiveButton& BuyButton() const { return *_buyButton; }
    void FrameSprite(const SpriteRef& sprite) { _frame->SetSprite(sprite); }
    void FrameColor(Color color) { _frame->SetColor(color); }
    /// The colour that every sparkle of the tile starts with.
    void ParticleColor(Color color);
    void Visible(bool visible) { SetActive(visible); }

private:
    std::vector<EquipmentItemShopView*> _setItemViews;
    Label* _offerValue = nullptr;
    Node* _offerGrp = nullptr;
    Label* _name = nullptr;
    Label* _descriptionText = nullptr;
    ReactiveButton* _buyButton = nullptr;
    Image* _frame = nullptr;
    std::vector<ParticleEmitter*> _particleSystems;
    OrderedDictionary<EquipmentType, EquipmentItemShopView*> _equipmentItemShopViews;

    COMPONENT(ShopFullSetBundleIapPackageView, _setItemViews, _offerValue, _offerGrp, _name, _descriptionText,
              _buyButton, _frame, _particleSystems);
};

} // namespace brackwold
