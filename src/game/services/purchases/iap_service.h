#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "game/services/purchases/i_iap_service.h"

#include <set>
#include <string>
#include <utility>

namespace brackwold {

class IAuthenticationModel;
class ILogger;
class ISavegameService;
class IStoreProvider;
class IToasterMessageModel;

/// The store behind its guard: until it is ready, each operation logs "Iap not initialized yet" and does nothing.
/// A product whose paid purchase still waits to be granted is not sold again until that one is settled: a phone's
/// store takes the money twice, and a pass or a limited offer would be granted once.
///
/// What an offer keeps of a purchase that it starts (the event and tier that it is for) is written before the store
/// may take the payment: a game that dies after the payment would deliver it again with no record of its event.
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
    void ReleaseRefusedPurchase(const StoreProduct& product) override;

private:
    bool EnsureIapsAreInitialized() const;
    bool IsInFlight(const std::string& storeId) const;

    IStoreProvider& _store = Inject();
    ILogger& _logger = Inject();
    IToasterMessageModel& _toaster = Inject();
    ISavegameService& _savegame = Inject();
    const IAuthenticationModel& _authenticationModel = Inject();
    /// Read from the store at the first use after it is ready: a package model that heard of its readiness before
    /// this service did must still find its price.
    mutable std::vector<StoreProduct> _products;
    Subject<ProductWrapper> _purchaseCompleted;
    /// Purchases that this service fails itself: held back, or refused by the receipt check.
    Subject<PurchaseFailedDto> _failedHere;
    /// The store id and transaction of each purchase that the store delivered and the game has not yet settled.
    std::set<std::pair<std::string, std::string>> _inFlight;
    IDisposer& _disposer = Inject();
};

} // namespace brackwold
