#pragma once

#include "engine/canvas/image.h"
#include "engine/scene/component_field.h"
#include "engine/text/label.h"
#include "game/shop/panel/tiles/shop_offer_card_view.h"
#include "game/ui/controls/reactive_button.h"

#include <vector>

namespace brackwold {

/// One line of what a package grants: an icon and a text.
class ShopIapPackagePayoutItemView final : public Component {
public:
    void Icon(const SpriteRef& icon) { _icon->SetSprite(icon); }
    void Description(const std::string& text) { _description->SetText(text); }
    /// Null for a line without one.
    ReactiveButton* InfoButton() const { return _infoButton; }
    void Visible(bool visible) { SetActive(visible); }

private:
    Image* _icon = nullptr;
    Label* _description = nullptr;
    IfPresent<ReactiveButton> _infoButton;

    COMPONENT(ShopIapPackagePayoutItemView, _icon, _description, _infoButton);
};

/// Lines made from a template that stays in the scene, detached, once the list is first cleared.
class GenericRewardVerticalListView final : public Component {
public:
    /// Destroys the lines made before.
    void Clear();
    ShopIapPackagePayoutItemView& Add();
    void DetachBase();
    int Count() const { return static_cast<int>(_payoutItems.size()); }
    void SetVisible(bool visible) { SetActive(visible); }

private:
    Node* _content = nullptr;
    ShopIapPackagePayoutItemView* _payoutItem = nullptr;
    std::vector<ShopIapPackagePayoutItemView*> _payoutItems;
    bool _baseDetached = false;

    COMPONENT(GenericRewardVerticalListView, _content, _payoutItem);
};

/// A bundle or event offer without fixed art of its own: a tinted frame, artwork, a value badge, a banner with a
/// label or a countdown, and the list of what it grants.
class ShopGenericIapPackageView final : public ShopOfferCardView {
public:
    void FeatureSprite(const SpriteRef& sprite);
    void IsNewArtLayout(bool isNew);
    GenericRewardVerticalListView& GenericRewardView() const { return *_genericRewardView; }

private:
    Image* _featureGraphic = nullptr;
    IfPresent<Image> _featureGraphicNewLayout;
    GenericRewardVerticalListView* _genericRewardView = nullptr;

    COMPONENT(ShopGenericIapPackageView, _featureGraphic, _featureGraphicNewLayout, _genericRewardView);
};

} // namespace brackwold
