#pragma once

#include "game/economy/item_catalog.h"

namespace brackwold {

/// The catalogue's entry for an item at one rarity; throws when there is none, before anything has changed.
const ItemData& GetEquipmentEntry(const ItemCatalog& catalog, int equipmentId, EquipmentRarity rarity);

} // namespace brackwold
