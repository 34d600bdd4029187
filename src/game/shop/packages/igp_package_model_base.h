#pragma once

#include "base/inject/inject.h"
#include "game/economy/transaction_data.h"
#include "game/shop/packages/i_igp_model.h"

namespace brackwold {

class IScalableRewardsCalculator;
class ITransactionProcessor;
class ItemCatalog;

/// What every package for the game's own currencies shares: its definition, kept by reference, the price and the
/// payouts that the package sets up, and a purchase that is refused while it cannot be bought. Made for the three
/// interfaces of such packages.
template <class TInterface>
class IgpPackageModelBase : public TInterface {
public:
    const IgpDefinitionData& Data() const final { return _data; }
    CurrencyType CostCurrencyType() const final;
    const ReactiveProperty<std::int64_t>& Cost() const final { return _cost; }
    const ReactiveProperty<bool>& CanBuy() const final { return _canBuy; }
    const ReactiveProperty<ItemList>& Payouts() const final { return _payouts; }
    ItemList Buy() final;

protected:
    /// The price starts as authored. A purchase that cannot be paid fails with the refusal.
    explicit IgpPackageModelBase(const IgpDefinitionData& data, const char* refusal = "Trying to buy without cash");

    /// One purchase at the price and the payouts of now.
    virtual TransactionData Purchase() const = 0;

    IDisposer& _disposer = Inject();
    const ItemCatalog& _catalog = Inject();
    IScalableRewardsCalculator& _calculator = Inject();
    ITransactionProcessor& _transactions = Inject();

    const IgpDefinitionData& _data;
    const char* _refusal;
    ReactiveProperty<std::int64_t> _cost;
    ReactiveProperty<bool> _canBuy;
    ReactiveProperty<ItemList> _payouts;
};

} // namespace brackwold
