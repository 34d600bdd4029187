#pragma once

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"

#include <vector>

namespace brackwold {

class ParticleEmitter;

/// What the tiles of equipment offers share: the name and the description, the price on the button, the value badge,
/// and the frame with its sparkles in the colours of the rarity.
class ShopEquipmentOfferTileView : public Component {
public:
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
    Label* _offerValue = nullptr;
    Node* _offerGrp = nullptr;
    Label* _name = nullptr;
    Label* _descriptionText = nullptr;
    ReactiveButton* _buyButton = nullptr;
    Image* _frame = nullptr;
    std::vector<ParticleEmitter*> _particleSystems;

    COMPONENT(ShopEquipmentOfferTileView, _offerValue, _offerGrp, _name, _descriptionText, _buyButton, _frame,
              _particleSystems);
};

} // namespace brackwold
