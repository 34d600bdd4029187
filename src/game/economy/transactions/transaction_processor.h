/*
 * Declares the processing of a change of holdings as one step, with queries to ask beforehand
 * whether it can go through. Listeners subscribe to OnTransactionCompleted, which is fed by
 * Process through the shared subject.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "game/economy/i_transaction_processor.h"

namespace brackwold {

// Forward declarations are enough here, since the class holds only references to these types.
class IIapPersistence;
class IItemsProcessor;
class IServerTimeProvider;
class ItemCatalog;

/// Takes the payment, grants the payout, records a store purchase, and then tells everybody.
class TransactionProcessor final : public ITransactionProcessor {
public:
    Observable<TransactionData> OnTransactionCompleted() const override { return _completed; }
    ItemList Process(const TransactionData& transaction, bool processPayment, bool processPayout,
                     bool collapseCurrenciesAndTokens) override;
    bool CanProcessPayment(const TransactionItems& payment) const override;
    bool CanProcessPayment(CurrencyType currency, std::int64_t amount) const override;
    // The observing counterpart of CanProcessPayment, for callers that need more than a single
    // answer.
    ReactiveProperty<bool> GetCanProcessPayment(const TransactionItems& payment, IDisposer& disposer) const override;
    bool CanProcessPayout(const TransactionItems& payout) const override;

private:
    const ItemCatalog& _catalog = Inject();
    IItemsProcessor& _items = Inject();
    IIapPersistence& _purchases = Inject();
    IServerTimeProvider& _serverTime = Inject();
    // Emits once for each Process call that reaches its notice.
    Subject<TransactionData> _completed;
};

} // namespace brackwold
