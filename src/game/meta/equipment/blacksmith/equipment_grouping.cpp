/*
 * Sorts the inventory into groups by an outer key and then by rarity, and flattens the result into
 * a list of groups. The two public functions differ only in that outer key. The groups share
 * ownership of the items, so they stay usable while the inventory changes.
 */
#include "game/meta/equipment/blacksmith/equipment_grouping.h"

#include "base/collections/ordered_dictionary.h"

namespace brackwold {

namespace {

// With items in the order A at rarity 1, B at 1, A at 2, A at 1, the result is A1 with two items,
// then A2, then B1.
template <class Key>
std::vector<std::vector<EquipmentItemPtr>>
Group(const EquipmentInventory& inventory, const std::function<bool(const IEquipmentItemModel&)>& keep, Key keyOf) {
    // The outer key is first seen before any of its rarities, so ordering by it first keeps both orders.
    OrderedDictionary<int, OrderedDictionary<int, std::vector<EquipmentItemPtr>>> groups;
    for (const auto& [id, item] : inventory) {
        // An empty `keep` admits everything.
        if (keep && !keep(*item))
            continue;
        if (!groups.ContainsKey(keyOf(*item)))
            groups.Add(keyOf(*item), {});
        auto& byRarity = groups.GetValue(keyOf(*item));
        const int rarity = static_cast<int>(item->Rarity());
        if (!byRarity.ContainsKey(rarity))
            byRarity.Add(rarity, {});
        byRarity.GetValue(rarity).push_back(item);
    }
    std::vector<std::vector<EquipmentItemPtr>> flat;
    for (auto& [key, byRarity] : groups) {
        // The vectors can be moved out because `groups` is local and is not read again.
        for (auto& [rarity, items] : byRarity)
            flat.push_back(std::move(items));
    }
    return flat;
}

} // namespace

std::vector<std::vector<EquipmentItemPtr>>
GroupByIdAndRarity(const EquipmentInventory& inventory, const std::function<bool(const IEquipmentItemModel&)>& keep) {
    return Group(inventory, keep, [](const IEquipmentItemModel& item) { return item.EquipmentId(); });
}

std::vector<std::vector<EquipmentItemPtr>>
GroupBySlotAndRarity(const EquipmentInventory& inventory, const std::function<bool(const IEquipmentItemModel&)>& keep) {
    return Group(inventory, keep, [](const IEquipmentItemModel& item) { return static_cast<int>(item.Type()); });
}

} // namespace brackwold
