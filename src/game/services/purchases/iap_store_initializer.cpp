#include "game/services/purchases/iap_store_initializer.h"

#include "game/app/logging/i_logger.h"
#include "game/services/purchases/store_listener.h"
#include "game/shop/catalogue/i_iap_catalogue.h"

namespace brackwold {

void IapStoreInitializer::Initialize() {
    if (!_catalogue.EnableIaps())
        return;
    InitializeStoreServices();
}

// The device's store has no service layer to bring up before purchasing, so this runs at once, on the main thread. A
// failure leaves the store uninitialised for this scope.
void IapStoreInitializer::InitializeStoreServices() {
    try {
        InitializePurchasing();
    } catch (const std::exception&) {
        _logger.Exception();
    }
}

void IapStoreInitializer::InitializePurchasing() {
    StoreConfigurationBuilder& builder = _builders.GetConfigurationBuilder();
    for (const auto& [id, entry] : _catalogue.IapsById()) {
        if (!entry->StoreId().empty())
            builder.AddProduct(entry->StoreId(), entry->ProductType());
    }
    _platform.Initialize(builder.Products, _listener).AddTo(_disposer);
}

} // namespace brackwold
