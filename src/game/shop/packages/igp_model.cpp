#include "game/shop/packages/igp_model.h"

#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/igp_catalogue.h"
#include "game/economy/item_catalog.h"

namespace brackwold {

IgpModel::IgpModel(TransactionSource source, const IgpDefinitionData& data)
    : _source(source),
      _data(data),
      _cost(data.Payment.Amount),
      _canBuy(_transactions.GetCanProcessPayment(data.Payment, _disposer)),
      _payouts(_calculator.CreateReactivePayout(data.Payout, ScalableMethod::Monetization, _disposer, true)) {}

CurrencyType IgpModel::CostCurrencyType() const {
    return _catalog.GetItem(_data.Payment.Id).Item.CurrencyType;
}

ItemList IgpModel::Buy() {
    if (!_canBuy.Value())
        throw std::logic_error("Trying to buy without cash");
    return _transactions.Process(TransactionData::PayAndReceive(_data.Payment, _payouts.Value(), _source));
}

} // namespace brackwold
