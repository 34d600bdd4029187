/*
 * Opens the shop panel when a deep link starts with the shop command, whether it arrives later or
 * is already waiting.
 */
#include "game/shop/panel/shop_link_opener.h"

#include "game/app/links/i_deep_link_service.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <algorithm>

namespace brackwold {

class ShopPanelView;

namespace {

bool IsShopLink(const DeepLink& link) {
    // The empty test comes first because front() needs an element.
    return !link.empty() && link.front() == ShopLinkOpener::Shop;
}

} // namespace

void ShopLinkOpener::Initialize() {
    _deepLinks.DeeplinkUrls()
        .ObserveAdd()
        .Filter([](const auto& added) { return IsShopLink(added.Value); })
        .Subscribe([this] { Open(); })
        .AddTo(_disposer);
    // Links added before the subscription raise no event here.
    if (std::ranges::any_of(_deepLinks.DeeplinkUrls(), IsShopLink))
        Open();
}

void ShopLinkOpener::Open() {
    _deepLinks.ClearDeepLinks();
    _panels.Open<ShopPanelView>();
}

} // namespace brackwold
