/*
 * Binds the purchase services into one container, in an order that their start-up relies on.
 */
#include "game/services/purchases/iap_service_installer.h"

#include "base/inject/container.h"
#include "game/services/ads/no_ads_model.h"
#include "game/services/purchases/iap_payout_provider.h"
#include "game/services/purchases/iap_purchase_processor.h"
#include "game/services/purchases/iap_service.h"
#include "game/services/purchases/iap_store_initializer.h"
#include "game/services/purchases/store_listener.h"

namespace brackwold {

void InstallPurchases(Container& container) {
    container.BindInterfacesAsSingleTo<NoAdsModel, INoAdsModel>();
    container.BindInterfacesAsSingleTo<IapConfigurationBuilderProvider, IIapConfigurationBuilderProvider>();
    container.BindInterfacesAsSingleTo<StoreListener, IStoreProvider>();
    container.BindInterfacesAsSingleTo<IapService, IIapService>();
    // After IapService, which must note a pending purchase first: noted only after its
    // confirmation, it would stay in flight and hold back later purchases of the product.
    container.BindInterfacesAsSingleTo<IapPurchaseProcessor>();
    container.BindInterfacesAsSingleTo<IapPayoutProvider, IIapPayoutProvider>();
    // Last, so that both have subscribed before the store starts.
    container.BindInterfacesAsSingleTo<IapStoreInitializer>();
}

} // namespace brackwold
