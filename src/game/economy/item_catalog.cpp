/*
 * Holds the entries in one vector and finds them through two indexes, by id and by Item::Name. A
 * lookup by kind fills in just the keys that Name reads for that type, builds the name from them
 * and searches for it; Require does this for the getters that must succeed. The references and
 * pointers returned lead into the vector, so they must not outlive the catalogue that gave them.
 */
#include "game/economy/item_catalog.h"

#include "base/collections/sequences.h"

#include <stdexcept>

namespace brackwold {
namespace {

[[noreturn]] void NotFound(std::string_view what, const auto& key) {
    throw std::out_of_range(fmt::format("{} not found :{}", what, key));
}

} // namespace

ItemCatalog::ItemCatalog(std::vector<ItemData> items) : _items(std::move(items)) {
    // The indexes store positions rather than pointers, so they stay right when the catalogue is
    // copied or moved. Name throws for a type that it has no case for, which ends the
    // construction.
    for (int index = 0; index < std::ssize(_items); ++index) {
        _byId.Add(_items[index].Id, index);
        _byName.Add(_items[index].Item.Name(), index);
    }
}

const ItemData& ItemCatalog::GetItem(int id) const {
    const ItemData* item = TryGetItem(id);
    if (!item)
        NotFound("Item", id);
    return *item;
}

const ItemData* ItemCatalog::TryGetItem(int id) const {
    const int* index = _byId.Find(id);
    return index ? &_items[*index] : nullptr;
}

// The result is never empty, as a type without entries throws.
std::vector<const ItemData*> ItemCatalog::GetItemsOfType(ItemType type) const {
    std::vector<const ItemData*> found;
    for (const ItemData& entry : _items) {
        if (entry.Item.ItemType == type)
            found.push_back(&entry);
    }
    if (found.empty())
        NotFound("ItemType", type);
    return found;
}

const ItemData* ItemCatalog::FindByKey(std::string_view key) const {
    // The key is tried as it stands first, then as a currency, then as a custom item. "Coins"
    // misses at first and is found as "Currencies/Coins"; a name that both types shared would give
    // the currency. Other types need their full name.
    for (const std::string_view prefix : {"", "Currencies/", "Other/"}) {
        if (const int* index = _byName.Find(fmt::format("{}{}", prefix, key)))
            return &_items[*index];
    }
    return nullptr;
}

const ItemData& ItemCatalog::GetCurrencyConfig(CurrencyType currency) const {
    return Require({.ItemType = ItemType::Currencies, .CurrencyType = currency}, "GetCurrencyId", EnumName(currency));
}

std::int64_t ItemCatalog::GetCurrencyAmount(const ItemList& items, CurrencyType currency) const {
    // The currency's id is looked up once, before the search, so a currency without an entry
    // throws even for an empty list.
    const ItemDto* first =
        FindFirst(items, [id = GetCurrencyId(currency)](const ItemDto& item) { return item.Id == id; });
    return first ? first->Amount : 0;
}

int ItemCatalog::GetCustomItemTypeId(CustomItemType type) const {
    return Require({.ItemType = ItemType::Other, .CustomItemType = type}, "GetCustomItemTypeId", EnumName(type)).Id;
}

const ItemData* ItemCatalog::TryGetCustomItem(CustomItemType type) const {
    const int* index = _byName.Find(Item{.ItemType = ItemType::Other, .CustomItemType = type}.Name());
    return index ? &_items[*index] : nullptr;
}

const ItemData& ItemCatalog::GetPowerUp(WeaponId weapon) const {
    return Require({.ItemType = ItemType::Weapons, .WeaponId = weapon}, "GetWeaponId", EnumName(weapon));
}

const ItemData& ItemCatalog::GetPowerUp(TomeId tome) const {
    return Require({.ItemType = ItemType::Tomes, .TomeId = tome}, "GetUtilitiesId", EnumName(tome));
}

const ItemData& ItemCatalog::GetWeaponTokenId(WeaponId weapon) const {
    return Require({.ItemType = ItemType::WeaponCards, .WeaponId = weapon}, "GetWeaponTokenId", EnumName(weapon));
}

const ItemData& ItemCatalog::GetHeroConfig(HeroId hero) const {
    return Require({.ItemType = ItemType::Heroes, .HeroId = hero}, "GetHeroConfig", EnumName(hero));
}

const ItemData& ItemCatalog::GetHeroShardItemData(HeroId hero) const {
    // HeroShardsType is left at its default, which has to be HeroShardConcrete: for other values
    // Name leaves out the hero, and all heroes would look up the same entry.
    return Require({.ItemType = ItemType::HeroShards, .HeroId = hero}, "GetHeroShardItemData", EnumName(hero));
}

int ItemCatalog::GetHeroShardDynamicId() const {
    constexpr HeroShardsType Type = HeroShardsType::HeroShardDynamicAmount;
    return Require({.ItemType = ItemType::HeroShards, .HeroShardsType = Type}, "GetHeroShardDynamicId", EnumName(Type))
        .Id;
}

std::optional<HeroId> ItemCatalog::GetHeroIdFromShardItem(int id) const {
    // An id that is not in the catalogue throws; the empty result is for known items that are not
    // one hero's shard.
    const Item& item = GetItem(id).Item;
    if (item.ItemType != ItemType::HeroShards || item.HeroShardsType != HeroShardsType::HeroShardConcrete)
        return std::nullopt;
    return item.HeroId;
}

// The search uses the item alone. The other two arguments merely word the error.
const ItemData& ItemCatalog::Require(const Item& item, std::string_view lookup, std::string_view key) const {
    const int* index = _byName.Find(item.Name());
    if (!index)
        NotFound(lookup, key);
    return _items[*index];
}

} // namespace brackwold
