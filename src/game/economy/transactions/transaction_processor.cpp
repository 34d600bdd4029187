/*
 * Carries out a transaction in a fixed order and answers whether a payment or payout is possible.
 * The items processor does the work on holdings; Process adds the consequences, the purchase
 * records and the final notice.
 */
#include "game/economy/transactions/transaction_processor.h"

#include "game/economy/i_processor.h"
#include "game/economy/item_catalog.h"
#include "game/online/i_server_time_provider.h"
#include "game/shop/iap/i_iap_persistence.h"

namespace brackwold {

ItemList TransactionProcessor::Process(const TransactionData& transaction, bool processPayment, bool processPayout,
                                       bool collapseCurrenciesAndTokens) {
    // A copy, because the published record differs from the input: its payout is the one that
    // ProcessPayout returned, and its consequences are gone.
    TransactionData completed = transaction;
    // The player must not pay for something that then cannot be granted.
    if (processPayout)
        _items.Validate(completed.Payout);
    if (processPayment)
        _items.ProcessPayment(completed.Payment);
    if (processPayout)
        completed.Payout = _items.ProcessPayout(completed.Payout, collapseCurrenciesAndTokens);
    // The list is emptied before the first call, so listeners receive none to run again.
    // Consequences run whatever the two flags say.
    for (const TransactionData::Consequence& consequence : std::exchange(completed.Consequences, {}))
        consequence();
    if (completed.IapProduct) {
        _purchases.AddPurchasedIap(completed.IapProduct->StoreId, _serverTime.LastReceivedTime().Value());
        // In the same step as the grant, so that no save holds the one without the other.
        _purchases.AddGrantedTransaction(completed.IapProduct->TransactionId);
    }
    // Comes last so that listeners find the consequences and purchase records already made. An
    // exception in an earlier step means no notice.
    _completed.OnNext(completed);
    return std::move(completed.Payout);
}

bool TransactionProcessor::CanProcessPayment(const TransactionItems& payment) const {
    return _items.GetMissingItems(payment.List).empty();
}

bool TransactionProcessor::CanProcessPayment(CurrencyType currency, std::int64_t amount) const {
    return CanProcessPayment(_catalog.Currency(currency, amount));
}

ReactiveProperty<bool> TransactionProcessor::GetCanProcessPayment(const TransactionItems& payment,
                                                                  IDisposer& disposer) const {
    return _items.ObserveCanProcessPayment(payment.List).ToProperty(disposer);
}

bool TransactionProcessor::CanProcessPayout(const TransactionItems& payout) const {
    return _items.CanProcessPayout(payout.List);
}

} // namespace brackwold
