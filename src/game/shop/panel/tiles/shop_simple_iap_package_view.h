#pragma once

#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

/// A real-money offer with a name and the store's price on its button.
class ShopSimpleIapPackageView : public Component {
public:
    void SetName(const std::string& name) { _name->SetText(name); }
    ReactiveButton& BuyButton() const { return *_buyButton; }
    void SetVisible(bool visible) { SetActive(visible); }

private:
    Label* _name = nullptr;
    ReactiveButton* _buyButton = nullptr;

    COMPONENT(ShopSimpleIapPackageView, _name, _buyButton);
};

/// What the no-ads tile adds: what the ads of a day are worth, and the trial while it runs.
class NoAdsPackageDescriptionView final : public Component {
public:
    void SetRewards(const std::string& text) { _descriptionText->SetText(text); }
    void SetIsFreeNoAdsRunning(bool running) { _freeNoAdsRunning->SetActive(running); }
    void SetFreeNoAdsCountdown(const std::string& text) { _freeNoAdsCountdown->SetText(text); }

private:
    Label* _descriptionText = nullptr;
    Node* _freeNoAdsRunning = nullptr;
    Label* _freeNoAdsCountdown = nullptr;

    COMPONENT(NoAdsPackageDescriptionView, _descriptionText, _freeNoAdsRunning, _freeNoAdsCountdown);
};

} // namespace brackwold
