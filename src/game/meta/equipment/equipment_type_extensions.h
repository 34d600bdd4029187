#pragma once

#include "game/economy/currency_type.h"
#include "game/meta/equipment/equipment_type.h"

namespace brackwold {

/// Each slot has scrolls of its own, which level it up: Armor's are `EquipmentScrollsArmor`, and so on.
CurrencyType ToCurrencyType(EquipmentType slot);

} // namespace brackwold
