#include "game/shop/energy/shop_energy_panel_view.h"

#include "game/ui/format/formatter.h"

namespace brackwold {

void ShopEnergyPanelView::SetAdEnergyAmount(std::int64_t amount) {
    _adEnergyAmount->SetText(std::to_string(amount));
    _adEnergyDescription->SetText(NoAds ? Formatter::ClaimXEnergy(amount) : Formatter::WatchAnAdAndGet(amount));
}

void ShopEnergyPanelView::SetGemEnergyAmount(int amount) {
    _gemEnergyAmount->SetText(std::to_string(amount));
    _gemEnergyDescription->SetText(Formatter::GetXEnergy(amount));
}

void ShopEnergyPanelView::SetAdsRemaining(int remaining) {
    _adRemainingText->SetText(Formatter::AdRefillRemaining(remaining));
}

void ShopEnergyPanelView::SetNoMoreAdsVisible(bool visible) {
    _noMoreAdsGroup->SetActive(visible);
    _adReactiveButton->SetActive(!visible);
}

} // namespace brackwold
