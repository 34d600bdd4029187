#pragma once

#include "base/lifetime/disposable.h"
#include "base/records/named_enum.h"

#include <functional>
#include <string>
#include <vector>

// The phone's store for purchases with real money. The game registers its products, starts purchases and confirms
// each delivered one once it has granted and saved it; until then the store delivers it again at every start.
namespace brackwold {

NAMED_ENUM(StoreProductKind, Consumable, NonConsumable, Subscription);

NAMED_ENUM(StorePurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
           SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);

NAMED_ENUM(StoreInitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);

/// Whether the store may close a delivered purchase at once, or waits for the game to confirm it.
NAMED_ENUM(PurchaseProcessingResult, Complete, Pending);

/// A settled purchase is paid; a deferred one waits for someone else's approval and must not be granted yet.
NAMED_ENUM(StorePurchaseState, Purchased, Cancelled, Refunded, Deferred);

struct StoreProductDefinition {
    std::string StoreId;
    StoreProductKind Kind{};
};

/// One transaction that a receipt vouches for.
struct StoreReceiptRecord {
    std::string TransactionId;
    std::string StoreId;
    StorePurchaseState State{};
};

/// A product as the store describes it. Transaction, receipt and restore mark belong to the purchase being delivered.
struct StoreProduct {
    StoreProductDefinition Definition;
    /// Localised by the store, currency and all.
    std::string PriceText;
    std::string TransactionId;
    /// The store's signed receipt, which the backend checks before anything is granted.
    std::string Receipt;
    /// Delivered again by a restore rather than bought now.
    bool IsRestored = false;
};

/// Hears the store's answers, on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    /// The message may be empty.
    virtual void OnInitializeFailed(StoreInitializationFailureReason reason, const std::string& message) = 0;
    /// A paid purchase, a restored one, or one delivered again because it was never confirmed.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase,
                                                     const std::vector<StoreReceiptRecord>& receipts) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailureReason reason,
                                  const std::string& message) = 0;
};

/// The device's store. One listener at a time: a new `Initialize` replaces the last.
class IStorePlatform {
public:
    virtual ~IStorePlatform() = default;

    /// Answers through the listener, in a later frame. Ending the result detaches the listener.
    virtual Disposable Initialize(std::vector<StoreProductDefinition> products, IStoreListener& listener) = 0;
    /// Every registered product that the store sells, once initialised.
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual void InitiatePurchase(const std::string& storeId) = 0;
    /// Closes a delivered purchase for good, by its transaction id.
    virtual void ConfirmPendingPurchase(const StoreProduct& purchase) = 0;
    /// Delivers every non-consumable that the account owns again, marked restored. Then calls back with whether it
    /// worked and, if not, the store's message.
    virtual void RestoreTransactions(std::function<void(bool, const std::string&)> done) = 0;
    /// Whether the player can ask for a restore here.
    virtual bool CanRestore() const = 0;
    /// The public half of the key that signs the store's receipts, as base64: the backend checks them with it.
    virtual std::string ReceiptPublicKey() = 0;
};

} // namespace brackwold
