#pragma once

#include "base/collections/ordered_dictionary.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/shop/panel/tiles/shop_full_set_bundle_iap_package_view.h"
#include "game/ui/controls/reactive_button.h"

#include <vector>

namespace brackwold {

/// A bundle of jewels, perhaps with currencies: a slot for each jewel, the contents as text, the last jewel in the
/// title, and a banner with the time left while the offer is timed.
class ShopJewelSetBundleIapPackageView final : public Component {
public:
    void SetOfferValue(int value);
    void SetName(const std::string& name) { _name->SetText(name); }
    /// The overlay, when there is one, takes the colour at a lighter alpha.
    void SetFrameColor(Color color);
    void SetFeatureSprite(const SpriteRef& sprite) { _featureGraphicNewLayout->SetSprite(sprite); }
    ReactiveButton& BuyButton() const { return *_buyButton; }
    void SetBannerVisible(bool visible) { _bannerGroup->SetActive(visible); }
    void SetBannerText(const std::string& text) { _bannerText->SetText(text); }
    void SetDescriptionText(const std::string& text) { _descriptionText->SetText(text); }
    /// The jewel slots, in the order they are filled.
    const std::vector<EquipmentItemShopView*>& SetItemViews() const { return _setItemViews; }
    void SetVisible(bool visible) { SetActive(visible); }

private:
    Node* _valueGroup = nullptr;
    Label* _valueText = nullptr;
    Label* _name = nullptr;
    Image* _frame = nullptr;
    IfPresent<Image> _frameOverlay;
    Image* _featureGraphicNewLayout = nullptr;
    ReactiveButton* _buyButton = nullptr;
    Node* _bannerGroup = nullptr;
    Label* _bannerText = nullptr;
    std::vector<EquipmentItemShopView*> _setItemViews;
    Label* _descriptionText = nullptr;

    COMPONENT(ShopJewelSetBundleIapPackageView, _valueGroup, _valueText, _name, _frame, _frameOverlay,
              _featureGraphicNewLayout, _buyButton, _bannerGroup, _bannerText, _setItemViews, _descriptionText);
};

} // namespace brackwold
