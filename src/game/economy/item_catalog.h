#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/economy/item_data.h"
#include "game/economy/item_dto.h"

#include <string_view>
#include <vector>

namespace brackwold {

/// Every item that the game knows, by id and by what it is: `const IItemCatalog& _catalog = Inject();`.
/// A lookup throws std::out_of_range when there is no such item, unless it returns a pointer or an optional.
class ItemCatalog {
public:
    ItemCatalog() = default;
    /// Throws when two entries share an id or describe the same item.
    explicit ItemCatalog(std::vector<ItemData> items);

    const std::vector<ItemData>& Items() const { return _items; }
    const ItemData& GetItem(int id) const;
    const ItemData* TryGetItem(int id) const;
    /// In the order of the catalogue.
    std::vector<const ItemData*> GetItemsOfType(ItemType type) const;
    /// A key is an item's Name. Currencies and custom items also go without their type: "Coins", "RandomScroll".
    const ItemData* FindByKey(std::string_view key) const;

    const ItemData& GetCurrencyConfig(CurrencyType currency) const;
    int GetCurrencyId(CurrencyType currency) const { return GetCurrencyConfig(currency).Id; }
    /// An amount of a currency, ready to be paid or granted.
    ItemDto Currency(CurrencyType currency, std::int64_t amount) const { return {GetCurrencyId(currency), amount}; }
    /// The amount of the first entry of that currency, or 0.
    std::int64_t GetCurrencyAmount(const ItemList& items, CurrencyType currency) const;

    int GetCustomItemTypeId(CustomItemType type) const;
    /// For a custom item that a catalogue may leave out, such as the trial day without ads.
    const ItemData* TryGetCustomItem(CustomItemType type) const;
    int RandomScrollID() const { return GetCustomItemTypeId(CustomItemType::RandomScroll); }
    /// The placeholder for coins, in hundredths of what one wave pays.
    ItemDto WaveMultiplier() const { return {GetCustomItemTypeId(CustomItemType::CoinsWaveRewardMultiplier), 1}; }
    SpriteRef CoinStashIcon() const { return "items/coins_bag"; }

    const ItemData& GetPowerUp(WeaponId weapon) const;
    const ItemData& GetPowerUp(TomeId tome) const;
    /// The weapon's card. Evolutions have none.
    const ItemData& GetWeaponTokenId(WeaponId weapon) const;

    const ItemData& GetHeroConfig(HeroId hero) const;
    const ItemData& GetHeroShardItemData(HeroId hero) const;
    int GetHeroShardId(HeroId hero) const { return GetHeroShardItemData(hero).Id; }
    int GetHeroShardDynamicId() const;
    /// Empty unless the item is the shard of one hero.
    std::optional<HeroId> GetHeroIdFromShardItem(int id) const;

private:
    const ItemData& Require(const Item& item, std::string_view lookup, std::string_view key) const;

    std::vector<ItemData> _items;
    /// Both give positions in the list.
    OrderedDictionary<int, int> _byId;
    OrderedDictionary<std::string, int> _byName;
};

using IItemCatalog = ItemCatalog;

} // namespace brackwold
