#pragma once

#include "base/reactive/observable.h"
#include "base/reactive/reactive_property.h"
#include "engine/device/store_platform.h"

#include <string>
#include <vector>

namespace brackwold {

class IDisposer;

/// A purchase that the store reported as failed.
struct PurchaseFailedDto {
    StoreProduct Product;
    StorePurchaseFailureReason Reason{};
};

/// A purchase that was granted, saved and confirmed to the store.
class IProduct {
public:
    virtual ~IProduct() = default;

    virtual const StoreProduct& Product() const = 0;
    const StoreProductDefinition& definition() const { return Product().Definition; }
};

class ProductWrapper final : public IProduct {
public:
    explicit ProductWrapper(StoreProduct product) : _product(std::move(product)) {}

    const StoreProduct& Product() const override { return _product; }

private:
    StoreProduct _product;
};

/// The game's one road to the store. Until the store is ready, every operation logs "Iap not initialized yet" and
/// does nothing.
class IIapService {
public:
    virtual ~IIapService() = default;

    virtual const ReactiveProperty<bool>& Initialized() const = 0;
    /// Empty until initialised.
    virtual const std::vector<StoreProduct>& Products() const = 0;
    /// Once for each purchase, after it was granted and saved.
    virtual Observable<ProductWrapper> OnPurchaseCompleted() const = 0;
    virtual Observable<PurchaseFailedDto> OnPurchaseFailed() const = 0;
    /// Delivers the non-consumables that the store's account owns again. Those already granted add nothing.
    virtual void RestoreTransactions() = 0;
    /// Whether this platform's store can restore, for the settings' button.
    virtual bool CanRestoreTransactions() const = 0;
    /// Null when not initialised, or when the store does not sell it.
    virtual const StoreProduct* GetProductWithId(const std::string& productId) const = 0;
    /// Throws std::invalid_argument for an empty id. While a paid purchase of the product waits to be granted, tells
    /// the player so and fails with ExistingPurchasePending instead.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
    /// A delivered purchase whose receipt the backend refused for good: it is closed at the store without a grant, the
    /// player is told, the purchase fails with SignatureInvalid, and the product is for sale again.
    virtual void ReleaseRefusedPurchase(const StoreProduct& product) = 0;
};

namespace IapServiceExtensions {

/// The store's price, or the translation of "loading" until the store is ready.
std::string GetPriceString(const IIapService& service, const std::string& productStoreId);
ReactiveProperty<std::string> CreateReactivePriceString(const IIapService& service, const std::string& productStoreId,
                                                        IDisposer& disposer);

} // namespace IapServiceExtensions

} // namespace brackwold
