#pragma once

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"

#include <vector>

namespace brackwold {

class ParticleEmitter;

/// An offer of one piece of equipment with currencies: the piece in the spotlight, in its rarity's colours, with a
/// preview behind the info button, and the currencies listed beside it.
class ShopEquipmentIapPackageView final : public Component {
public:
    void SetHighlightItem(const SpriteRef& icon, const std::string& text) {
        _highlightItemImg->SetSprite(icon);
        _highlightItemDescription->SetText(text);
    }
    void OfferValue(int value);
    void Name(const std::string& name) { _name->SetText(name); }
    void DescriptionText(const std::string& text) { _descriptionText->SetText(text); }
    void RemoveAdsVisible(bool visible) { _noAdsGrp->SetActive(visible); }
    ReactiveButton& BuyButton() const { return *_buyButton; }
    ReactiveButton& InfoButton() const { return *_infoButton; }
    void BannerVisible(bool visible) { _banner->SetActive(visible); }
    Node& OfferContent() const { return *_offerContent; }
    void FrameSprite(const SpriteRef& sprite) { _frame->SetSprite(sprite); }
    void FrameColor(Color color) { _frame->SetColor(color); }
    /// The colour that every sparkle of the tile starts with.
    void ParticleColor(Color color);
    void Visible(bool visible) { SetActive(visible); }

private:
    Image* _highlightItemImg = nullptr;
    Label* _highlightItemDescription = nullptr;
    Label* _offerValue = nullptr;
    Node* _offerGrp = nullptr;
    Label* _name = nullptr;
    Label* _descriptionText = nullptr;
    ReactiveButton* _buyButton = nullptr;
    ReactiveButton* _infoButton = nullptr;
    Node* _banner = nullptr;
    Node* _noAdsGrp = nullptr;
    Node* _offerContent = nullptr;
    Image* _frame = nullptr;
    std::vector<ParticleEmitter*> _particleSystems;

    COMPONENT(ShopEquipmentIapPackageView, _highlightItemImg, _highlightItemDescription, _offerValue, _offerGrp, _name,
              _descriptionText, _buyButton, _infoButton, _banner, _noAdsGrp, _offerContent, _frame, _particleSystems);
};

} // namespace brackwold
