#pragma once

#include "engine/text/label.h"
#include "game/ui/controls/ad_reactive_button.h"
#include "game/ui/panels/panel_view.h"

#include <cstdint>

namespace brackwold {

/// Energy for an ad, or a full tank for gems. The ad's half gives way to a line that says why, once no ad refill
/// is left today or the tank is full.
class ShopEnergyPanelView final : public PanelView {
public:
    /// Whether the player owns no-ads: the ad's line then reads as a plain claim.
    bool NoAds = false;

    void Title(const std::string& title) { _titleText->SetText(title); }
    void AdEnergyAmount(std::int64_t amount);
    void GemEnergyAmount(int amount);
    void AdsRemaining(int remaining);
    void NoMoreAdsVisible(bool visible);
    void NoMoreAdsText(const std::string& text) { _noMoreAdsText->SetText(text); }
    ReactiveButton& BuyButton() const { return *_buyButton; }
    IAdButton& AdButton() const { return *_adReactiveButton; }

private:
    Label* _titleText = nullptr;
    Label* _adRemainingText = nullptr;
    Label* _adEnergyAmount = nullptr;
    Label* _adEnergyDescription = nullptr;
    Label* _gemEnergyAmount = nullptr;
    Label* _gemEnergyDescription = nullptr;
    ReactiveButton* _buyButton = nullptr;
    AdReactiveButton* _adReactiveButton = nullptr;
    Node* _noMoreAdsGroup = nullptr;
    Label* _noMoreAdsText = nullptr;

    COMPONENT(ShopEnergyPanelView, _titleText, _adRemainingText, _adEnergyAmount, _adEnergyDescription,
              _gemEnergyAmount, _gemEnergyDescription, _buyButton, _adReactiveButton, _noMoreAdsGroup, _noMoreAdsText);
};

} // namespace brackwold
