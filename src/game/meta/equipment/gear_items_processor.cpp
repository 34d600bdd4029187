/*
 * Pays out gear from rewards: fixed pieces of equipment, randomly drawn ones, and jewels. Each
 * processor says which items it handles, adds the goods to the player's model one by one, and
 * returns the list of what was granted. For fixed equipment that is the entry as it came; a random
 * draw is replaced by the pieces drawn, and a jewel entry carries the level really given.
 */
#include "game/meta/equipment/gear_items_processor.h"

#include "base/random/i_random.h"
#include "game/economy/equipment_helper.h"
#include "game/economy/item_catalog.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/jewels/jewels_config.h"

#include <algorithm>

namespace brackwold {

ItemList EquipmentItemsProcessor::ProcessPayout(const ItemData& entry, const ItemDto& item) {
    for (std::int64_t each = 0; each < item.Amount; ++each)
        _equipment.AddItem(entry.Item.EquipmentId, entry.Item.EquipmentRarity);
    return {item};
}

namespace {

// The custom types from `RandomEpicArmor` on must list the slots in the order of `EquipmentType`,
// since the distance from the first is the slot. A distance of 0 gives `Armor`, and one below 0 or
// past `Amulet` gives no slot.
std::optional<EquipmentType> SlotOf(CustomItemType type) {
    const int offset = static_cast<int>(type) - static_cast<int>(CustomItemType::RandomEpicArmor);
    if (offset < 0 || offset > static_cast<int>(EquipmentType::Amulet))
        return std::nullopt;
    return static_cast<EquipmentType>(offset);
}

} // namespace

bool RandomEquipmentProcessor::Handles(const Item& item) const {
    if (item.ItemType != ItemType::Other)
        return false;
    const CustomItemType type = item.CustomItemType;
    return (type >= CustomItemType::CommonEquipment && type <= CustomItemType::LegendaryEquipment) ||
           SlotOf(type).has_value();
}

ItemList RandomEquipmentProcessor::ProcessPayout(const ItemData& entry, const ItemDto& item) {
    const CustomItemType type = entry.Item.CustomItemType;
    const std::optional<EquipmentType> slot = SlotOf(type);
    // The types tied to a slot are always `Epic`; the others carry their rarity in the type
    // itself.
    const EquipmentRarity rarity = slot ? EquipmentRarity::Epic : ToEquipmentRarity(type);
    std::vector<int> ownedMythics;
    for (const auto& [id, owned] : _equipment.Inventory()) {
        if (owned->Rarity() == EquipmentRarity::Mythic)
            ownedMythics.push_back(owned->EquipmentId());
    }
    // A catalog entry without a configured equipment is left out, as `AddItem` would throw for it.
    const auto fits = [&](const ItemData* candidate) {
        const EquipmentData* data = _config.FindItem(candidate->Item.EquipmentId);
        return candidate->Item.EquipmentRarity == rarity && data && (!slot || data->Type == *slot);
    };
    std::vector<const ItemData*> candidates;
    for (const ItemData* candidate : EquipmentHelper::GetPossibleRandomEquipmentDrop(_catalog, ownedMythics)) {
        if (fits(candidate))
            candidates.push_back(candidate);
    }
    // The second pass ignores owned mythics but keeps rarity and slot, so the reward still matches
    // its type.
    if (candidates.empty()) {
        for (const ItemData* candidate : _catalog.GetItemsOfType(ItemType::Equipment)) {
            if (fits(candidate))
                candidates.push_back(candidate);
        }
    }
    // Thrown before the first `AddItem`, so a failed draw grants nothing.
    if (candidates.empty())
        throw std::out_of_range(fmt::format("No equipment of rarity {} to draw", rarity));
    ItemList granted;
    // The candidates stay the same for the whole payout, so one piece can be drawn more than once.
    // An amount of 3 returns three entries, even if two of them are the same piece.
    for (std::int64_t each = 0; each < item.Amount; ++each) {
        const ItemData& drawn =
            *candidates[static_cast<std::size_t>(_random.Next(0, static_cast<int>(candidates.size())))];
        _equipment.AddItem(drawn.Item.EquipmentId, rarity);
        granted.push_back({drawn.Id, 1, 1});
    }
    return granted;
}

ItemList JewelItemsProcessor::ProcessPayout(const ItemData& entry, const ItemDto& item) {
    // A level of 0 becomes 1, and one above `MaxJewelLevel` becomes that maximum. The returned
    // entry uses the clamped level, to match the jewels added.
    const int level = std::clamp(item.Level, 1, JewelsConfig::MaxJewelLevel);
    for (std::int64_t each = 0; each < item.Amount; ++each)
        _jewels.AddJewel(entry.Item.JewelType, level);
    return {{item.Id, item.Amount, level}};
}

} // namespace brackwold
