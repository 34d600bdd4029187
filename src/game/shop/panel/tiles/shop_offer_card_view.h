#pragma once

#include "engine/canvas/image.h"
#include "engine/scene/component_field.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

/// What the shop's offer cards with a tinted frame share: the frame and its overlay, the name, a value badge, a banner
/// with a label or a countdown, and the price on the button.
class ShopOfferCardView : public Component {
public:
    void OfferValue(int value);
    void Name(const std::string& name) { _name->SetText(name); }
    /// The overlay, when there is one, takes the colour at a lighter alpha.
    void FrameColor(Color color);
    ReactiveButton& BuyButton() const { return *_buyButton; }
    void BannerVisible(bool visible) { _bannerGroup->SetActive(visible); }
    void BannerText(const std::string& text) { _bannerText->SetText(text); }
    void Visible(bool visible) { SetActive(visible); }

protected:
    IfPresent<Image> _frameOverlay;

private:
    Node* _valueGroup = nullptr;
    Label* _valueText = nullptr;
    Label* _name = nullptr;
    Image* _frame = nullptr;
    ReactiveButton* _buyButton = nullptr;
    Node* _bannerGroup = nullptr;
    Label* _bannerText = nullptr;

    COMPONENT(ShopOfferCardView, _valueGroup, _valueText, _name, _frame, _frameOverlay, _buyButton, _bannerGroup,
              _bannerText);
};

} // namespace brackwold
