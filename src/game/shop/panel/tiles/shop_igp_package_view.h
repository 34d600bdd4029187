#pragma once

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"

#include <vector>

namespace brackwold {

class HeroAbilityIconView;

/// A package for one of the game's own currencies: a title, an icon and a button with the price.
class ShopIgpPackageView : public Component {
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

/// Jewels of the guild shop: their level, and a button that shows what a jewel of that level does.
class JewelIgpPackageView final : public ShopIgpPackageView {
public:
    void SetLevel(const std::string& level) { _level->SetText(level); }
    ReactiveButton& InfoButton() const { return *_infoButton; }

private:
    Label* _level = nullptr;
    ReactiveButton* _infoButton = nullptr;

    COMPONENT(JewelIgpPackageView, _level, _infoButton);
};

/// A hero of the guild shop: what the hero is, the skills that the hero's levels bring, and a way to the hero's
/// panel.
class HeroIgpPackageView final : public ShopIgpPackageView {
public:
    const std::vector<HeroAbilityIconView*>& HeroAbilityIconViews() const { return _abilityIcons; }
    void SetHeroDescription(const std::string& description) { _heroDescription->SetText(description); }
    ReactiveButton& HeroDetailsButton() const { return *_heroDetailsButton; }

private:
    std::vector<HeroAbilityIconView*> _abilityIcons;
    Label* _heroDescription = nullptr;
    ReactiveButton* _heroDetailsButton = nullptr;

    COMPONENT(HeroIgpPackageView, _abilityIcons, _heroDescription, _heroDetailsButton);
};

} // namespace brackwold
