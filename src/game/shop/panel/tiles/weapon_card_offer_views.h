#pragma once

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/shop/panel/tiles/shop_simple_iap_package_view.h"
#include "game/ui/controls/reactive_button.h"

#include <vector>

namespace brackwold {

class SpeechBubbleView;

/// What the forge's card offer shows wherever it is sold: the headline, the weapon it strengthens, the number of
/// cards, the time left, and either the hero who starts with the weapon or the card itself.
class WeaponCardOfferContentView final : public Component {
public:
    void SetHeadline(const std::string& text) { _headline->SetText(text); }
    void SetDescription(const std::string& text) { _description->SetText(text); }
    void SetAmount(const std::string& text) { _amount->SetText(text); }
    void SetTimer(const std::string& text) { _timer->SetText(text); }
    void SetTimerVisible(bool visible) { _timer->GetNode().SetActive(visible); }
    void SetTokenSprite(const SpriteRef& sprite) { _tokenAmountImage->SetSprite(sprite); }
    void SetupForToken(const SpriteRef& sprite);
    void SetupForHero(const SpriteRef& portrait);

private:
    Image* _tokenImage = nullptr;
    Image* _tokenAmountImage = nullptr;
    Image* _heroImage = nullptr;
    Label* _headline = nullptr;
    Label* _description = nullptr;
    Label* _timer = nullptr;
    Label* _amount = nullptr;
    std::vector<Node*> _heroObjects;
    std::vector<Node*> _tokenObjects;

    COMPONENT(WeaponCardOfferContentView, _tokenImage, _tokenAmountImage, _heroImage, _headline, _description, _timer,
              _amount, _heroObjects, _tokenObjects);
};

/// The shop's tile of the forge's card offer: the content above the store's price.
class WeaponSmithTokenOfferBundleIapPackageView final : public Component {
public:
    ShopSimpleIapPackageView& SimplePackageView() const { return *_shopSimpleIapPackageView; }
    WeaponCardOfferContentView& Content() const { return *_content; }
    void SetVisible(bool visible) { SetActive(visible); }

private:
    ShopSimpleIapPackageView* _shopSimpleIapPackageView = nullptr;
    WeaponCardOfferContentView* _content = nullptr;

    COMPONENT(WeaponSmithTokenOfferBundleIapPackageView, _shopSimpleIapPackageView, _content);
};

/// The offer popup's block for a card offer: the content, the card's name in bubbles, and a way to the forge tree.
class WeaponSmithCardOfferDetailsView final : public Component {
public:
    WeaponCardOfferContentView& Content() const { return *_content; }
    void SetBubbleText(const std::string& text);
    ReactiveButton& ButtonForgeTree() const { return *_buttonForgeTree; }
    void SetVisible(bool visible) { SetActive(visible); }

private:
    WeaponCardOfferContentView* _content = nullptr;
    std::vector<SpeechBubbleView*> _bubbles;
    ReactiveButton* _buttonForgeTree = nullptr;

    COMPONENT(WeaponSmithCardOfferDetailsView, _content, _bubbles, _buttonForgeTree);
};

} // namespace brackwold
