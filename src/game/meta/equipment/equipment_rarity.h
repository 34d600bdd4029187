#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// From the lowest rarity to the highest.
NAMED_ENUM(EquipmentRarity, Common, Great, Rare, Epic, Legendary, Ascended, Mythic);

} // namespace brackwold
