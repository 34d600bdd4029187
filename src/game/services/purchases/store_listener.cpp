/*
 * Turns the store's callbacks into an initialized flag and two streams that are read through
 * IStoreProvider. A delivery without a deferred receipt goes out on the pending stream, and a
 * failure goes out on the failed stream once it has been logged where that is due. Nothing here
 * grants or confirms a purchase.
 */
#include "game/services/purchases/store_listener.h"

#include "game/app/logging/i_logger.h"

#include <algorithm>

namespace brackwold {

void StoreListener::Initialize() {
    _logger.SetTag("Iaps");
}

void StoreListener::OnInitializeFailed(StoreInitializationFailureReason reason, const std::string& message) {
    const std::string description = message.empty()
                                        ? fmt::format("InitializationFailureReason: {0}", reason)
                                        : fmt::format("InitializationFailureReason: {0}\n{1}", reason, message);
    _logger.Write(LogType::Error, "Iap failed to initialized", description);
}

PurchaseProcessingResult StoreListener::ProcessPurchase(const StoreProduct& purchase,
                                                        const std::vector<StoreReceiptRecord>& receipts) {
    // One deferred receipt among several holds back the whole purchase; an empty list has none, so
    // that purchase is published.
    const bool isDeferred = std::ranges::any_of(
        receipts, [](const StoreReceiptRecord& receipt) { return receipt.State == StorePurchaseState::Deferred; });
    if (!isDeferred)
        _purchasePending.OnNext({purchase, receipts});
    // The answer is the same on both paths, so a return from here does not close the purchase,
    // published or not.
    return PurchaseProcessingResult::Pending;
}

void StoreListener::OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailureReason reason,
                                     const std::string& message) {
    using enum StorePurchaseFailureReason;
    if (static_cast<int>(reason) > static_cast<int>(Unknown))
        throw std::out_of_range("failureReason");
    // An earlier purchase that waits is the player's state, not a fault.
    if (reason != UserCancelled && reason != PaymentDeclined && reason != DuplicateTransaction &&
        reason != ExistingPurchasePending)
        _logger.Write(
            LogType::Error, "Purchase failed",
            fmt::format(" Id: {0}. Failure Reason: {1}. Details: {2}", product.Definition.StoreId, reason, message));
    // Reached for the unlogged reasons too: the condition above spares only the log, so
    // subscribers still hear of a cancelled purchase.
    _purchaseFailed.OnNext({product, reason});
}

} // namespace brackwold
