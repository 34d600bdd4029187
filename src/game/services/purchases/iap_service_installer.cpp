#include "game/services/purchases/iap_service_installer.h"

#include "base/inject/container.h"
#include "game/services/ads/no_ads_model.h"

namespace brackwold {

void InstallPurchases(Container& container) {
    container.BindInterfacesAsSingleTo<NoAdsModel, INoAdsModel>();
}

} // namespace brackwold
