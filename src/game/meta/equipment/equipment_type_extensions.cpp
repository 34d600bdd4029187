/*
 * Maps a slot to its scroll currency by offset from `EquipmentScrollsArmor`, so the scroll
 * currencies must follow the order of the slots without gaps.
 */
#include "game/meta/equipment/equipment_type_extensions.h"

#include <stdexcept>

namespace brackwold {

CurrencyType ToCurrencyType(EquipmentType slot) {
    const int value = static_cast<int>(slot);
    if (value < 0 || value > static_cast<int>(EquipmentType::Amulet))
        throw std::out_of_range(fmt::format("currencyType: no scrolls for slot {}", value));
    return static_cast<CurrencyType>(value + static_cast<int>(CurrencyType::EquipmentScrollsArmor));
}

} // namespace brackwold
