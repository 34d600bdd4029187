/*
 * Turns the ad's state into the button's look: it can be tapped only when an ad is available.
 */
#include "game/ui/controls/ad_reactive_button.h"

#include "game/services/ads/i_ad_service.h"

namespace brackwold {

void AdReactiveButton::SetAdState(VideoAdState state) {
    SetInteractable(state == VideoAdState::Available);
    _isAdLoading = state == VideoAdState::Loading;
    RefreshDecoration();
}

void AdReactiveButton::SetNoAdsEnabled(bool noAds) {
    _noAds = noAds;
    RefreshDecoration();
}

void AdReactiveButton::RefreshDecoration() {
    if (_adLoading)
        _adLoading->SetActive(_isAdLoading);
    // The icon gives way to the loading sign only if the button has one.
    if (IconImage())
        IconImage()->SetActive(!_noAds && !(_adLoading && _isAdLoading));
}

} // namespace brackwold
