#pragma once

#include "base/inject/inject.h"
#include "game/shop/packages/i_igp_model.h"

namespace brackwold {

class ICurrenciesPersistence;
class IGuildShopJewelsModel;
class IScalableRewardsCalculator;
class ITransactionProcessor;
class ItemCatalog;

/// Jewels of the guild shop. The shop's level factor multiplies the level of its first payout, which every jewel of
/// the package takes, and doubles the authored price at each step: factor f costs 2^(f - 1) times it. The definition
/// is kept by reference.
class JewelIgpPackageModel final : public IJewelIgpPackageModel {
public:
    explicit JewelIgpPackageModel(const IgpDefinitionData& data);

    const ReactiveProperty<int>& ReactiveLevel() const override { return _level; }
    const IgpDefinitionData& Data() const override { return _data; }
    CurrencyType CostCurrencyType() const override { return _currency; }
    const ReactiveProperty<std::int64_t>& Cost() const override { return _cost; }
    const ReactiveProperty<bool>& CanBuy() const override { return _canBuy; }
    const ReactiveProperty<ItemList>& Payouts() const override { return _payouts; }
    ItemList Buy() override;

    /// The price at a factor, in single precision as authored prices are, and rounded half to even.
    static std::int64_t CostAt(std::int64_t authored, int factor);

private:
    IDisposer& _disposer = Inject();
    const ItemCatalog& _catalog = Inject();
    IScalableRewardsCalculator& _calculator = Inject();
    ITransactionProcessor& _transactions = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    const IGuildShopJewelsModel& _jewels = Inject();

    const IgpDefinitionData& _data;
    CurrencyType _currency;
    ReactiveProperty<int> _level;
    ReactiveProperty<std::int64_t> _cost;
    ReactiveProperty<bool> _canBuy;
    ReactiveProperty<ItemList> _scaledPayouts;
    ReactiveProperty<ItemList> _payouts;
};

} // namespace brackwold
