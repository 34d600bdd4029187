#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// What an inventory grid lists: the items of one slot (the values of `EquipmentType`), the best copy of each item
/// grouped by set, or every item grouped by set.
NAMED_ENUM(EquipmentFilterType, Armor, Helmet, Gloves, Boots, Ring, Amulet, Hide = 8888, All = 9999);

} // namespace brackwold
