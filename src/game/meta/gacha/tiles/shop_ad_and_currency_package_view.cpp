/*
 * Switches a chest's tile between its ad button and its currency button, so that one of them is
 * active at a time.
 */
#include "game/meta/gacha/tiles/shop_ad_and_currency_package_view.h"

namespace brackwold {

void ShopAdAndCurrencyPackageView::SetMode(ShopAdAndCurrencyPackageMode mode) {
    switch (mode) {
    case ShopAdAndCurrencyPackageMode::Currency:
        _adButton->SetActive(false);
        _currencyButton->SetActive(true);
        return;
    // Currency mode leaves the timer and keys to the caller.
    case ShopAdAndCurrencyPackageMode::Ad:
        _adButton->SetActive(true);
        _currencyButton->SetActive(false);
        _timer->SetActive(false);
        _keyStash->SetActive(false);
        return;
    }
}

} // namespace brackwold
