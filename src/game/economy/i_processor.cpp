/*
 * Makes granting the only duty of a processor: unless it overrides the payment side, both calls
 * throw a TransactionError that names the item.
 */
#include "game/economy/i_processor.h"

#include "game/economy/transaction_error.h"

namespace brackwold {
namespace {

[[noreturn]] void RefusePayment(const Item& item) {
    throw TransactionError(fmt::format("{} can't be used as a payment.", item.Name()));
}

} // namespace

Observable<std::int64_t> IProcessor::HeldAmount(const Item& item) const {
    RefusePayment(item);
}

void IProcessor::ProcessPayment(const Item& item, std::int64_t) {
    RefusePayment(item);
}

} // namespace brackwold
