#pragma once

#include "base/reactive/reactive_property.h"
#include "game/economy/currency_type.h"
#include "game/economy/transaction_data.h"

namespace brackwold {

/// The one gate through which the player's holdings change.
class ITransactionProcessor {
public:
    virtual ~ITransactionProcessor() = default;

    /// Published inside Process, once the payment, the payout and every consequence are made, with what was really
    /// granted as the payout.
    virtual Observable<TransactionData> OnTransactionCompleted() const = 0;

    /// Returns what was granted. Ask CanProcessPayment first: a holding that falls short is emptied, and logged.
    /// Throws, with nothing changed, for an item that is unknown or that cannot be granted.
    virtual ItemList Process(const TransactionData& transaction, bool processPayment = true, bool processPayout = true,
                             bool collapseCurrenciesAndTokens = true) = 0;

    virtual bool CanProcessPayment(const TransactionItems& payment) const = 0;
    virtual bool CanProcessPayment(CurrencyType currency, std::int64_t amount) const = 0;
    /// Follows the holdings until the disposer ends.
    virtual ReactiveProperty<bool> GetCanProcessPayment(const TransactionItems& payment, IDisposer& disposer) const = 0;
    /// False when an item is unknown or cannot be granted.
    virtual bool CanProcessPayout(const TransactionItems& payout) const = 0;
};

} // namespace brackwold
