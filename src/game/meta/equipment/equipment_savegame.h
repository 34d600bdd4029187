#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/json/raw_json.h"
#include "base/records/record.h"
#include "game/meta/equipment/equipment_rarity.h"
#include "game/meta/gacha/gacha_savegame.h"

#include <string>
#include <vector>

namespace brackwold {

/// One item that the player owns.
struct EquipmentItemSavegame {
    int EquipmentId = 0;
    std::string InstanceId;
    EquipmentRarity Rarity{};
    /// Whether the player has yet to look at it.
    bool Notification = true;
    RECORD(EquipmentItemSavegame, EquipmentId, InstanceId, Rarity, Notification);
};

/// The "Equipment" section of a savegame. Slots are keyed by `EquipmentType` values.
struct EquipmentSavegame {
    static constexpr const char* SectionKey = "Equipment";

    /// An empty text or a missing key is an empty slot.
    OrderedDictionary<int, std::string> EquippedItems;
    /// In the order of acquisition.
    std::vector<EquipmentItemSavegame> Inventory;
    /// The draw state of each equipment chest, by the chest type's number.
    OrderedDictionary<int, GachaSavegame> EquipmentChests;
    OrderedDictionary<int, int> EquipmentLevel;
    RECORD(EquipmentSavegame, EquippedItems, Inventory, EquipmentChests, EquipmentLevel);

    static EquipmentSavegame Create();
};

} // namespace brackwold
