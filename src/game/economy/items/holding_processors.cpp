#include "game/economy/items/holding_processors.h"

#include "game/economy/i_currencies_persistence.h"
#include "game/meta/energy/i_discounted_energy_model.h"
#include "game/run/player/heroes/i_hero_pool_persistence.h"

#include <algorithm>

namespace brackwold {

ItemList CurrenciesProcessor::ProcessPayout(const ItemData& entry, const ItemDto& item) {
    _currencies.AddCurrency(item.Amount, entry.Item.CurrencyType, false);
    return {ItemDto{item.Id, item.Amount}};
}

Observable<std::int64_t> CurrenciesProcessor::HeldAmount(const Item& item) const {
    return _currencies.GetCurrency(item.CurrencyType);
}

void CurrenciesProcessor::ProcessPayment(const Item& item, std::int64_t amount) {
    _currencies.SubtractCurrency(amount, item.CurrencyType);
}

ItemList DiscountedEnergyProcessor::ProcessPayout(const ItemData& entry, const ItemDto& item) {
    _discountedEnergy.AddSeconds(ToSeconds(entry.Item.DiscountedEnergyType));
    return {ItemDto{item.Id, item.Amount}};
}

ItemList HeroesProcessor::ProcessPayout(const ItemData& entry, const ItemDto& item) {
    ReactiveProperty<int>& level = _heroes->Heroes().GetValue(entry.Item.HeroId)->Level();
    const int target = item.Level < 0 ? level.Value() : std::max(item.Level, 1);
    level.Set(std::max(level.Value(), target));
    return {ItemDto{item.Id, item.Amount, target}};
}

} // namespace brackwold
