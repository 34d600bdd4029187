#pragma once

#include "game/shop/panel/tiles/shop_equipment_offer_tile_view.h"

namespace brackwold {

/// An offer of one piece of equipment with currencies: the piece in the spotlight, in its rarity's colours, with a
/// preview behind the info button, and the currencies listed beside it.
class ShopEquipmentIapPackageView final : public ShopEquipmentOfferTileView {
public:
    void SetHighlightItem(const SpriteRef& icon, const std::string& text) {
        _highlightItemImg->SetSprite(icon);
        _highlightItemDescription->SetText(text);
    }
    void RemoveAdsVisible(bool visible) { _noAdsGrp->SetActive(visible); }
    ReactiveButton& InfoButton() const { return *_infoButton; }
    void BannerVisible(bool visible) { _banner->SetActive(visible); }
    Node& OfferContent() const { return *_offerContent; }

private:
    Image* _highlightItemImg = nullptr;
    Label* _highlightItemDescription = nullptr;
    ReactiveButton* _infoButton = nullptr;
    Node* _banner = nullptr;
    Node* _noAdsGrp = nullptr;
    Node* _offerContent = nullptr;

    COMPONENT(ShopEquipmentIapPackageView, _highlightItemImg, _highlightItemDescription, _infoButton, _banner,
              _noAdsGrp, _offerContent);
};

} // namespace brackwold
