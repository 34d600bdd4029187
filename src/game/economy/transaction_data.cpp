#include "game/economy/transaction_data.h"

namespace brackwold {

TransactionData TransactionData::Receive(Items payout, TransactionSource source) {
    return PayAndReceive(ItemList(), payout, source);
}

TransactionData TransactionData::Pay(Items payment, TransactionSource source) {
    return PayAndReceive(payment, ItemList(), source);
}

TransactionData TransactionData::PayAndReceive(Items payment, Items payout, TransactionSource source) {
    return {source, payment.List, payout.List, {}, {}};
}

} // namespace brackwold
