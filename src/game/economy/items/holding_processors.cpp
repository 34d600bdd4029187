/*
 * Each processor moves one kind of item into the store that holds it, and answers a payout with
 * the list of what was granted. The catalogue entry says which currency, hero or weapon is meant,
 * while the ItemDto brings the amount or level. Currencies and weapon cards can also be spent, so
 * their processors report a live holding and take payments as well.
 */
#include "game/economy/items/holding_processors.h"

#include "game/app/logging/i_logger.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/meta/energy/i_discounted_energy_model.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"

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
    IHeroModel& hero = _heroes->GetHero(entry.Item.HeroId);
    // A negative level resolves to the hero's present one, and 0 is lifted to 1, so -1 on a level
    // 4 hero gives 4, 0 gives 1 and 7 stays 7. The result carries this resolved level, not the one
    // asked for.
    const int target = item.Level < 0 ? hero.Level().Value() : std::max(item.Level, 1);
    hero.GrantLevel(target);
    return {ItemDto{item.Id, item.Amount, target}};
}

ItemList WeaponTokenProcessor::ProcessPayout(const ItemData& entry, const ItemDto& item) {
    auto& cards = _collection->GetWeapon(entry.Item.WeaponId).CardsAmount();
    cards.Set(cards.Value() + item.Amount);
    return {ItemDto{item.Id, item.Amount}};
}

Observable<std::int64_t> WeaponTokenProcessor::HeldAmount(const Item& item) const {
    return _collection->GetWeapon(item.WeaponId).CardsAmount();
}

void WeaponTokenProcessor::ProcessPayment(const Item& item, std::int64_t amount) {
    auto& cards = _collection->GetWeapon(item.WeaponId).CardsAmount();
    // The check must come before the write, which clamps at zero: paying 5 out of 3 cards logs an
    // error and leaves 0, not -2.
    if (cards.Value() < amount)
        _logger.Error("{} was negative!", item.WeaponId);
    cards.Set(std::max<std::int64_t>(cards.Value() - amount, 0));
}

} // namespace brackwold
