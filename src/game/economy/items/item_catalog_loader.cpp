/*
 * Expands the compact authored tables into the flat list of entries that the item catalogue is
 * built from. Some families are written out row by row with their own picture and name, while for
 * heroes, tomes and weapons the ids, sprites and name terms are derived from enum values and
 * names. Expand runs the Add functions over one shared vector, and LoadedCatalog keeps the result
 * with the assets. Renaming or renumbering an enum member therefore changes ids, sprite paths or
 * text terms.
 */
#include "game/economy/items/item_catalog_loader.h"

#include "base/text/strings.h"
#include "engine/assets/config.h"
#include "game/economy/currency_type_extensions.h"

namespace brackwold {
namespace {

/// An item whose picture and name follow no rule.
struct ItemRow {
    int Id = 0;
    SpriteRef Icon;
    std::string NameTerm;

    RECORD(ItemRow, Required(Id), Required(Icon), Required(NameTerm));
};

/// The catalogue as it is authored.
struct ItemTables {
    OrderedDictionary<CurrencyType, int> Currencies;
    OrderedDictionary<DiscountedEnergyType, ItemRow> DiscountedEnergy;
    OrderedDictionary<CustomItemType, ItemRow> Other;
    // Holds the item id of each hero's shards, and also decides which heroes exist as items: a
    // hero without a row here gets neither a hero entry nor a shard entry.
    OrderedDictionary<HeroId, int> HeroShards;
    OrderedDictionary<HeroShardsType, ItemRow> HeroShardPacks;
    OrderedDictionary<JewelType, ItemRow> Jewels;
    /// By the id of the equipment. A row's id is that of the common piece, and each further rarity takes the next.
    OrderedDictionary<int, ItemRow> Equipment;
    /// Each member of these families has its family's first id plus its own value.
    int FirstHeroId = 0;
    int FirstTomeId = 0;
    int FirstWeaponId = 0;
    int FirstWeaponCardId = 0;

    RECORD(ItemTables, Currencies, DiscountedEnergy, Other, HeroShards, HeroShardPacks, Jewels, Equipment, FirstHeroId,
           FirstTomeId, FirstWeaponId, FirstWeaponCardId);
};

using Entries = std::vector<ItemData>;

// The path comes from the enum member's name, so CurrencyType::HeroOrb with an empty prefix gives
// "items/hero_orb". A renamed member needs its sprite renamed too.
SpriteRef ItemSprite(std::string_view prefix, NamedEnum auto key) {
    return fmt::format("items/{}{}", prefix, ToSnakeCase(EnumName(key)));
}

std::string NameTermOf(TomeId tome) {
    return fmt::format("Tome{}_name", tome);
}

std::string NameTermOf(WeaponId weapon) {
    return fmt::format("{}_name", weapon);
}

std::string NameTermOf(HeroId hero) {
    return fmt::format("hero_{}_name", ToSnakeCase(EnumName(hero)));
}

// The member pointer names the one field of Item that the table's key belongs in, so a single loop
// serves each table of full rows. The type and the field must match, since nothing here checks
// that they belong together.
template <typename Key>
void AddRows(Entries& entries, ItemType type, Key Item::* field, const OrderedDictionary<Key, ItemRow>& rows) {
    for (const auto& [key, row] : rows) {
        Item item{.ItemType = type};
        item.*field = key;
        entries.push_back({row.Id, item, row.Icon, row.NameTerm, {}});
    }
}

void AddCurrencies(Entries& entries, const ItemTables& tables) {
    for (const auto& [currency, id] : tables.Currencies) {
        const Item item{.ItemType = ItemType::Currencies, .CurrencyType = currency};
        entries.push_back({id, item, ItemSprite("", currency), ToCurrencyNameTerm(currency), {}});
    }
}

void AddHeroes(Entries& entries, const ItemTables& tables) {
    for (const auto& [hero, shardId] : tables.HeroShards) {
        const SpriteRef shard = ItemSprite("shard_", hero);
        // With a first id of 1000, the hero whose enum value is 3 becomes item 1003. The shard's
        // id is authored instead, and both entries share the shard picture.
        const int heroItemId = tables.FirstHeroId + static_cast<int>(hero);
        entries.push_back({heroItemId, {.ItemType = ItemType::Heroes, .HeroId = hero}, shard, NameTermOf(hero), {}});
        entries.push_back(
            {shardId, {.ItemType = ItemType::HeroShards, .HeroId = hero}, shard, "item_shard_of", NameTermOf(hero)});
    }
}

/// An evolution has no card, and shows that of the weapon which it comes from.
WeaponId CardWeaponOf(WeaponId weapon) {
    // Takes "Evolution" out of the member's name and parses what is left, so a plain weapon maps
    // to itself. Each evolution needs a weapon of the remaining name, because value() throws on an
    // empty result.
    return ParseEnum<WeaponId>(ReplaceAll(EnumName(weapon), "Evolution", "")).value();
}

void AddPowerUps(Entries& entries, const ItemTables& tables) {
    for (const TomeId tome : EnumValues<TomeId>()) {
        const int id = tables.FirstTomeId + static_cast<int>(tome);
        entries.push_back(
            {id, {.ItemType = ItemType::Tomes, .TomeId = tome}, "items/skill_book_core", NameTermOf(tome), {}});
    }
    for (const WeaponId weapon : EnumValues<WeaponId>()) {
        const int value = static_cast<int>(weapon);
        const SpriteRef card = ItemSprite("token_", CardWeaponOf(weapon));
        const std::string name = NameTermOf(weapon);
        entries.push_back(
            {tables.FirstWeaponId + value, {.ItemType = ItemType::Weapons, .WeaponId = weapon}, card, name, {}});
        // Holds for weapons that are not evolutions. An evolution's value is skipped in the card
        // range, so card ids can have gaps: with a first card id of 5000 and values 7 and 8, where
        // 8 is an evolution, 5007 exists and 5008 does not.
        if (CardWeaponOf(weapon) == weapon) {
            const Item item{.ItemType = ItemType::WeaponCards, .WeaponId = weapon};
            entries.push_back({tables.FirstWeaponCardId + value, item, card, "item_card_of", name});
        }
    }
}

void AddEquipment(Entries& entries, const ItemTables& tables) {
    for (const auto& [equipmentId, row] : tables.Equipment) {
        for (const EquipmentRarity rarity : EnumValues<EquipmentRarity>()) {
            const Item item{.ItemType = ItemType::Equipment, .EquipmentId = equipmentId, .EquipmentRarity = rarity};
            // A row with id 300 gives the rarity of value 2 the id 302. Authored rows must lie far
            // enough apart for the rarities of one piece not to run into the next piece.
            entries.push_back({row.Id + static_cast<int>(rarity), item, row.Icon, row.NameTerm, {}});
        }
    }
}

// Items are looked up by id alone, so the ranges and authored ids of all these families must not
// overlap.
Entries Expand(const ItemTables& tables) {
    Entries entries;
    AddCurrencies(entries, tables);
    AddRows(entries, ItemType::DiscountedEnergy, &Item::DiscountedEnergyType, tables.DiscountedEnergy);
    AddRows(entries, ItemType::Other, &Item::CustomItemType, tables.Other);
    AddHeroes(entries, tables);
    AddRows(entries, ItemType::HeroShards, &Item::HeroShardsType, tables.HeroShardPacks);
    AddRows(entries, ItemType::Jewels, &Item::JewelType, tables.Jewels);
    AddPowerUps(entries, tables);
    AddEquipment(entries, tables);
    return entries;
}

struct LoadedCatalog {
    explicit LoadedCatalog(Assets& assets) : Catalog(Expand(LoadConfig<ItemTables>(assets, "economy/items"))) {}

    ItemCatalog Catalog;
};

} // namespace

const ItemCatalog& LoadItemCatalog(Assets& assets) {
    return assets.Shared<LoadedCatalog>().Catalog;
}

} // namespace brackwold
