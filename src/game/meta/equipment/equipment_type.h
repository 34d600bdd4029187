#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The slots that equipment is worn in.
NAMED_ENUM(EquipmentType, Armor, Helmet, Gloves, Boots, Ring, Amulet);

} // namespace brackwold
