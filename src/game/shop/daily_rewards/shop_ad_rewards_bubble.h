#pragma once

#include "engine/canvas/image.h"
#include "game/economy/currency_type.h"
#include "game/ui/controls/ad_reactive_button.h"

namespace brackwold {

/// The main screen's bubble that offers the day's next free reward for an ad.
class ShopAdRewardsBubble final : public Component {
public:
    IAdButton& AdReactiveButton() const { return *_adReactiveButton; }
    void SetVisible(bool visible) { _bubble->SetActive(visible); }
    void SetIcon(const SpriteRef& icon) { _icon->SetSprite(icon); }
    /// Coins, gems or silver keys: the rewards of the day.
    void SetIcon(CurrencyType currencyType);

private:
    Node* _bubble = nullptr;
    brackwold::AdReactiveButton* _adReactiveButton = nullptr;
    Image* _icon = nullptr;
    SpriteRef _coins;
    SpriteRef _gems;
    SpriteRef _silverKey;

    COMPONENT(ShopAdRewardsBubble, _bubble, _adReactiveButton, _icon, _coins, _gems, _silverKey);
};

} // namespace brackwold
