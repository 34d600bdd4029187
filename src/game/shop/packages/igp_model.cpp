/*
 * Sets up a fixed-price package so that affordability and payouts keep themselves current until
 * the disposer ends them. A purchase then joins the authored payment, the payouts of that moment
 * and the source given at construction.
 */
#include "game/shop/packages/igp_model.h"

#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/igp_catalogue.h"

namespace brackwold {

IgpModel::IgpModel(TransactionSource source, const IgpDefinitionData& data)
    : IgpPackageModelBase(data), _source(source) {
    _canBuy = _transactions.GetCanProcessPayment(data.Payment, _disposer);
    _payouts = _calculator.CreateReactivePayout(data.Payout, ScalableMethod::Monetization, _disposer, true);
}

TransactionData IgpModel::Purchase() const {
    return TransactionData::PayAndReceive(_data.Payment, _payouts.Value(), _source);
}

} // namespace brackwold
