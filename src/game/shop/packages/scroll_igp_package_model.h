#pragma once

#include "base/inject/inject.h"
#include "game/shop/packages/i_igp_model.h"
#include "game/shop/shop_type.h"

namespace brackwold {

class IScalableRewardsCalculator;
class ITimeProvider;
class ITransactionProcessor;
class ItemCatalog;

/// Scrolls of one kind of equipment a day, in turn: the day of the year picks the kind. The amount follows the
/// player's progress as it stood when the day began. The definition is kept by reference.
class ScrollIgpPackageModel final : public IIgpModel {
public:
    ScrollIgpPackageModel(const IgpDefinitionData& data, ShopType shopType);

    const IgpDefinitionData& Data() const override { return _data; }
    CurrencyType CostCurrencyType() const override;
    const ReactiveProperty<std::int64_t>& Cost() const override { return _cost; }
    const ReactiveProperty<bool>& CanBuy() const override { return _canBuy; }
    const ReactiveProperty<ItemList>& Payouts() const override { return _payouts; }
    ItemList Buy() override;

    /// The scrolls of that day, from Armor on day 0 of the cycle of six.
    static CurrencyType ScrollsOfDay(int dayOfYear);

private:
    void UpdatePayout();

    IDisposer& _disposer = Inject();
    const ItemCatalog& _catalog = Inject();
    IScalableRewardsCalculator& _calculator = Inject();
    ITransactionProcessor& _transactions = Inject();
    ITimeProvider& _time = Inject();

    const IgpDefinitionData& _data;
    ShopType _shopType;
    ReactiveProperty<std::int64_t> _cost;
    ReactiveProperty<bool> _canBuy;
    ReactiveProperty<ItemList> _payouts;
};

} // namespace brackwold
