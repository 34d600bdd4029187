#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "game/services/purchases/i_iap_service.h"

namespace brackwold {

class ILogger;
class IStoreProvider;

/// The store behind its guard: until it is ready, each operation logs "Iap not initialized yet" and does nothing.
class IapService final : public IIapService, public IInitializable {
public:
    void Initialize() override;

    const ReactiveProperty<bool>& Initialized() const override;
    const std::vector<StoreProduct>& Products() const override;
    Observable<ProductWrapper> OnPurchaseCompleted() const override { return _purchaseCompleted; }
    Observable<PurchaseFailedDto> OnPurchaseFailed() const override;
    void RestoreTransactions() override;
    bool CanRestoreTransactions() const override;
    const StoreProduct* GetProductWithId(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

private:
    bool EnsureIapsAreInitialized() const;

    IStoreProvider& _store = Inject();
    ILogger& _logger = Inject();
    /// Read from the store at the first use after it is ready: a package model that heard of its readiness before
    /// this service did must still find its price.
    mutable std::vector<StoreProduct> _products;
    Subject<ProductWrapper> _purchaseCompleted;
};

} // namespace brackwold
