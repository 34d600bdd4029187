#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "engine/device/store_platform.h"
#include "game/services/purchases/i_iap_service.h"

namespace brackwold {

class ILogger;

/// A purchase that the store delivered and that waits to be granted and confirmed.
struct PendingPurchaseEvent {
    StoreProduct Product;
    std::vector<StoreReceiptRecord> PurchaseReceipts;
};

/// The store as the purchase service reaches it.
class IStoreProvider {
public:
    virtual ~IStoreProvider() = default;

    virtual const ReactiveProperty<bool>& Initialized() const = 0;
    virtual Observable<PendingPurchaseEvent> OnPurchasePending() const = 0;
    virtual Observable<PurchaseFailedDto> OnPurchaseFailed() const = 0;
    virtual IStorePlatform& Controller() = 0;
};

/// Hears the store. A paid purchase is published and left open at the store, which holds it until the game confirms
/// it; one that waits for someone's approval is neither granted nor published.
class StoreListener final : public IStoreListener, public IStoreProvider, public IInitializable {
public:
    void Initialize() override;

    void OnInitialized() override { _initialized.Set(true); }
    void OnInitializeFailed(StoreInitializationFailureReason reason, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase,
                                             const std::vector<StoreReceiptRecord>& receipts) override;
    void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailureReason reason,
                          const std::string& message) override;

    const ReactiveProperty<bool>& Initialized() const override { return _initialized; }
    Observable<PendingPurchaseEvent> OnPurchasePending() const override { return _purchasePending; }
    Observable<PurchaseFailedDto> OnPurchaseFailed() const override { return _purchaseFailed; }
    IStorePlatform& Controller() override { return _platform; }

private:
    ILogger& _logger = Inject();
    IStorePlatform& _platform = Inject();
    ReactiveProperty<bool> _initialized;
    Subject<PendingPurchaseEvent> _purchasePending;
    Subject<PurchaseFailedDto> _purchaseFailed;
};

} // namespace brackwold
