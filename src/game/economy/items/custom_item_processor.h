#pragma once

#include "base/inject/inject.h"
#include "game/economy/i_processor.h"

namespace brackwold {

class ICurrenciesPersistence;
class IScalableRewardsCalculator;
class ItemCatalog;

/// Grants the custom items that come down to currencies. Those that belong to a feature, such as a pass or a talent
/// roll, have their processor there. Coins by the wave have none: they must be replaced before they are granted.
class CustomItemProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override;
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;

private:
    ItemList DealScrolls(std::int64_t count);
    ItemDto Grant(CurrencyType currency, std::int64_t amount);
    std::int64_t ScaledAmount(const ItemDto& item) const;

    const ItemCatalog& _catalog = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    Lazy<IScalableRewardsCalculator> _calculator;
};

} // namespace brackwold
