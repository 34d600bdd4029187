#include "game/meta/equipment/gear_items_processor.h"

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

ItemList JewelItemsProcessor::ProcessPayout(const ItemData& entry, const ItemDto& item) {
    const int level = std::clamp(item.Level, 1, JewelsConfig::MaxJewelLevel);
    for (std::int64_t each = 0; each < item.Amount; ++each)
        _jewels.AddJewel(entry.Item.JewelType, level);
    return {{item.Id, item.Amount, level}};
}

} // namespace brackwold
