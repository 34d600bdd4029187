/*
 * Builds the lookup key with `Item::Name()` from the id and the rarity, the same text that the
 * error quotes, and hands back the found entry by reference.
 */
#include "game/meta/equipment/blacksmith/equipment_catalog.h"

#include <stdexcept>

namespace brackwold {

const ItemData& GetEquipmentEntry(const ItemCatalog& catalog, int equipmentId, EquipmentRarity rarity) {
    const Item item{.ItemType = ItemType::Equipment, .EquipmentId = equipmentId, .EquipmentRarity = rarity};
    const ItemData* entry = catalog.FindByKey(item.Name());
    if (!entry)
        throw std::out_of_range(fmt::format("The catalogue has no {}", item.Name()));
    return *entry;
}

} // namespace brackwold
