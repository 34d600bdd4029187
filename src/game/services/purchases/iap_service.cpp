#include "game/services/purchases/iap_service.h"

#include "game/app/logging/i_logger.h"
#include "game/services/purchases/store_listener.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

namespace {

class IapNotInitializedException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace

void IapService::Initialize() {
    _logger.SetTag("Iaps");
}

const std::vector<StoreProduct>& IapService::Products() const {
    if (_products.empty() && _store.Initialized().Value())
        _products = _store.Controller().Products();
    return _products;
}

const ReactiveProperty<bool>& IapService::Initialized() const {
    return _store.Initialized();
}

Observable<PurchaseFailedDto> IapService::OnPurchaseFailed() const {
    return _store.OnPurchaseFailed();
}

bool IapService::EnsureIapsAreInitialized() const {
    if (_store.Initialized().Value())
        return true;
    _logger.Exception(std::make_exception_ptr(IapNotInitializedException("Iap not initialized yet")));
    return false;
}

void IapService::RestoreTransactions() {
    if (!EnsureIapsAreInitialized() || !CanRestoreTransactions())
        return;
    _store.Controller().RestoreTransactions([this](bool succeeded, const std::string& message) {
        if (!succeeded)
            _logger.Write(LogType::Error, "Restore transactions failed.", message);
    });
}

bool IapService::CanRestoreTransactions() const {
    return _store.Controller().CanRestore();
}

const StoreProduct* IapService::GetProductWithId(const std::string& productId) const {
    if (!EnsureIapsAreInitialized())
        return nullptr;
    const auto found = std::ranges::find(Products(), productId,
                                         [](const StoreProduct& product) { return product.Definition.StoreId; });
    return found == _products.end() ? nullptr : &*found;
}

void IapService::InitiatePurchase(const std::string& productId) {
    if (productId.empty())
        throw std::invalid_argument("Product id is null or empty. (productId)");
    if (EnsureIapsAreInitialized())
        _store.Controller().InitiatePurchase(productId);
}

void IapService::ConfirmPendingPurchase(const StoreProduct& product) {
    if (!EnsureIapsAreInitialized())
        return;
    _store.Controller().ConfirmPendingPurchase(product);
    _purchaseCompleted.OnNext(ProductWrapper(product));
}

} // namespace brackwold
