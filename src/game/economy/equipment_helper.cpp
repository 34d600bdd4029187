#include "game/economy/equipment_helper.h"

#include "base/collections/sequences.h"
#include "base/random/random.h"

namespace brackwold::EquipmentHelper {
namespace {

std::vector<const ItemData*> OfRarity(const ItemCatalog& catalog, EquipmentRarity rarity) {
    return Filtered(catalog.GetItemsOfType(ItemType::Equipment),
                    [rarity](const ItemData* entry) { return entry->Item.EquipmentRarity == rarity; });
}

} // namespace

std::vector<const ItemData*> GetPossibleRandomEquipmentDrop(const ItemCatalog& catalog,
                                                            std::span<const int> ownedMythics) {
    const auto all = catalog.GetItemsOfType(ItemType::Equipment);
    const auto wanted =
        Filtered(all, [&](const ItemData* entry) { return !Contains(ownedMythics, entry->Item.EquipmentId); });
    return wanted.empty() ? all : wanted;
}

const ItemData& GetRandomEquipment(const ItemCatalog& catalog, EquipmentRarity rarity, int seed) {
    return *Random(seed).Pick(OfRarity(catalog, rarity));
}

ItemDto ReplaceRandomItems(const ItemCatalog& catalog, const ItemDto& item, int seed) {
    const Item& what = catalog.GetItem(item.Id).Item;
    const CustomItemType type = what.CustomItemType;
    if (what.ItemType != ItemType::Other || type < CustomItemType::CommonEquipment ||
        type > CustomItemType::LegendaryEquipment)
        return item;
    return {GetRandomEquipment(catalog, ToEquipmentRarity(type), seed).Id, item.Amount};
}

ItemList GetFullSet(const ItemCatalog& catalog, EquipmentRarity rarity, std::span<const int> piecesOfSet) {
    ItemList set;
    for (const ItemData* entry : OfRarity(catalog, rarity)) {
        if (Contains(piecesOfSet, entry->Item.EquipmentId))
            set.push_back({entry->Id, 1});
    }
    return set;
}

} // namespace brackwold::EquipmentHelper
