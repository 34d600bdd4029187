#pragma once

#include "base/inject/inject.h"
#include "game/economy/transaction_source.h"
#include "game/shop/packages/i_igp_model.h"

namespace brackwold {

class IScalableRewardsCalculator;
class ItemCatalog;
class ITransactionProcessor;

/// A package at a fixed price. The definition is kept by reference.
class IgpModel final : public IIgpModel {
public:
    IgpModel(TransactionSource source, const IgpDefinitionData& data);

    const IgpDefinitionData& Data() const override { return _data; }
    CurrencyType CostCurrencyType() const override;
    const ReactiveProperty<std::int64_t>& Cost() const override { return _cost; }
    const ReactiveProperty<bool>& CanBuy() const override { return _canBuy; }
    const ReactiveProperty<ItemList>& Payouts() const override { return _payouts; }
    ItemList Buy() override;

private:
    IDisposer& _disposer = Inject();
    const ItemCatalog& _catalog = Inject();
    IScalableRewardsCalculator& _calculator = Inject();
    ITransactionProcessor& _transactions = Inject();

    TransactionSource _source;
    const IgpDefinitionData& _data;
    ReactiveProperty<std::int64_t> _cost;
    ReactiveProperty<bool> _canBuy;
    ReactiveProperty<ItemList> _payouts;
};

} // namespace brackwold
