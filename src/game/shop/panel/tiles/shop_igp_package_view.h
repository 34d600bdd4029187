#pragma once

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

/// A package for one of the game's own currencies: a title, an icon and a button with the price.
class ShopIgpPackageView final : public Component {
public:
    void SetTitle(const std::string& title) { _tittle->SetText(title); }
    const SpriteRef& Icon() const { return _icon->SpriteName(); }
    void SetIcon(const SpriteRef& icon) { _icon->SetSprite(icon); }
    ReactiveButton& BuyButton() const { return *_buyButton; }
    void SetVisible(bool visible) { SetActive(visible); }

private:
    Label* _tittle = nullptr;
    Image* _icon = nullptr;
    ReactiveButton* _buyButton = nullptr;

    COMPONENT(ShopIgpPackageView, _tittle, _icon, _buyButton);
};

} // namespace brackwold
