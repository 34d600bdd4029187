/*
 * Turns plain amounts and counts into the panel's formatted texts, and swaps the ad button for the
 * group that explains its absence.
 */
#include "game/shop/energy/shop_energy_panel_view.h"

#include "game/ui/format/formatter.h"

namespace brackwold {

void ShopEnergyPanelView::AdEnergyAmount(std::int64_t amount) {
    _adEnergyAmount->SetText(Formatter::Amount(amount));
    // NoAds is read only at this call, so it must be set before the amount for the right wording.
    _adEnergyDescription->SetText(NoAds ? Formatter::ClaimXEnergy(amount) : Formatter::WatchAnAdAndGet(amount));
}

void ShopEnergyPanelView::GemEnergyAmount(int amount) {
    _gemEnergyAmount->SetText(Formatter::Amount(amount));
    _gemEnergyDescription->SetText(Formatter::GetXEnergy(amount));
}

void ShopEnergyPanelView::AdsRemaining(int remaining) {
    _adRemainingText->SetText(Formatter::AdRefillRemaining(remaining));
}

void ShopEnergyPanelView::NoMoreAdsVisible(bool visible) {
    _noMoreAdsGroup->SetActive(visible);
    _adReactiveButton->SetActive(!visible);
}

} // namespace brackwold
