/*
 * Gives a product's price as text, once or as a property that follows the store's readiness, with
 * the loading text until a price is found.
 */
#include "game/localisation/script_localization.h"
#include "game/services/purchases/i_iap_service.h"

namespace brackwold {

std::string IapServiceExtensions::GetPriceString(const IIapService& service, const std::string& productStoreId) {
    // Checked before the lookup, which in IapService logs an exception while the store is not
    // ready.
    if (!service.Initialized().Value())
        return Translate("loading");
    const StoreProduct* product = service.GetProductWithId(productStoreId);
    return product ? product->PriceText : Translate("loading");
}

ReactiveProperty<std::string> IapServiceExtensions::CreateReactivePriceString(const IIapService& service,
                                                                              const std::string& productStoreId,
                                                                              IDisposer& disposer) {
    // The service is captured by reference, so it must outlive the property.
    return service.Initialized()
        .Map([&service, productStoreId] { return GetPriceString(service, productStoreId); })
        .ToProperty(disposer);
}

} // namespace brackwold
