#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "game/meta/equipment/equipment_rarity.h"
#include "game/meta/equipment/equipment_type.h"

#include <string>

namespace brackwold {

/// A socket of the worn item of one slot, open from its rarity upwards.
struct JewelSlotId {
    brackwold::EquipmentType EquipmentType{};
    EquipmentRarity Rarity{};
    RECORD(JewelSlotId, EquipmentType, Rarity);

    bool operator==(const JewelSlotId&) const = default;
    auto operator<=>(const JewelSlotId&) const = default;
    /// "3-4" for the Legendary socket of the boots.
    std::string ToString() const;
};

template <>
struct KeyHash<JewelSlotId> {
    std::size_t operator()(const JewelSlotId& id) const {
        return std::hash<int>{}(static_cast<int>(id.EquipmentType) * 16 + static_cast<int>(id.Rarity));
    }
};

} // namespace brackwold
