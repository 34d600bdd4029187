#pragma once

#include "base/collections/ordered_dictionary.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/shop/panel/tiles/shop_full_set_bundle_iap_package_view.h"
#include "game/shop/panel/tiles/shop_offer_card_view.h"
#include "game/ui/controls/reactive_button.h"

#include <vector>

namespace brackwold {

/// A bundle of jewels, perhaps with currencies: a slot for each jewel, the contents as text, the last jewel in the
/// title, and a banner with the time left while the offer is timed.
class ShopJewelSetBundleIapPackageView final : public ShopOfferCardView {
public:
    void FeatureSprite(const SpriteRef& sprite) { _featureGraphicNewLayout->SetSprite(sprite); }
    void DescriptionText(const std::string& text) { _descriptionText->SetText(text); }
    /// The jewel slots, in the order they are filled.
    const std::vector<EquipmentItemShopView*>& SetItemViews() const { return _setItemViews; }

private:
    Image* _featureGraphicNewLayout = nullptr;
    std::vector<EquipmentItemShopView*> _setItemViews;
    Label* _descriptionText = nullptr;

    COMPONENT(ShopJewelSetBundleIapPackageView, _featureGraphicNewLayout, _setItemViews, _descriptionText);
};

} // namespace brackwold
