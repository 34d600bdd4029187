#pragma once

#include "game/meta/equipment/blacksmith/i_equipment_selection_model.h"

#include <functional>

namespace brackwold {

using EquipmentInventory = ReactiveOrderedDictionary<std::string, std::shared_ptr<IEquipmentItemModel>>;

/// The items by equipment id, and each id's items by rarity, both in the order of first appearance in the inventory.
/// Items that `keep` refuses are left out.
std::vector<std::vector<EquipmentItemPtr>>
GroupByIdAndRarity(const EquipmentInventory& inventory,
                   const std::function<bool(const IEquipmentItemModel&)>& keep = nullptr);

/// The same by slot and rarity.
std::vector<std::vector<EquipmentItemPtr>>
GroupBySlotAndRarity(const EquipmentInventory& inventory,
                     const std::function<bool(const IEquipmentItemModel&)>& keep = nullptr);

} // namespace brackwold
