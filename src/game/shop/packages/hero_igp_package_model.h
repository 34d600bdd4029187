#pragma once

#include "base/inject/inject.h"
#include "game/shop/packages/i_igp_model.h"
#include "game/shop/shop_type.h"

namespace brackwold {

class IHeroFeatureModel;
class IScalableRewardsCalculator;
class ITransactionProcessor;
class ItemCatalog;

/// A hero for the game's own currency: its first payout names the hero. It grants what was authored, and is on sale
/// while the player can pay and has not got the hero. The definition is kept by reference.
class HeroIgpPackageModel final : public IHeroIgpPackageModel {
public:
    HeroIgpPackageModel(const IgpDefinitionData& data, ShopType shopType);

    const IHeroModel& Hero() const override { return _hero; }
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
    IHeroFeatureModel& _heroes = Inject();

    const IgpDefinitionData& _data;
    ShopType _shopType;
    IHeroModel& _hero;
    ReactiveProperty<std::int64_t> _cost;
    ReactiveProperty<bool> _canPay;
    ReactiveProperty<bool> _canBuy;
    ReactiveProperty<ItemList> _payouts;
};

} // namespace brackwold
