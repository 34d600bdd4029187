#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The kind of holding that an item is, which selects its item processor.
NAMED_ENUM(ItemType, Currencies, DiscountedEnergy = 2, Tomes = 4, Weapons, Equipment, Other, Heroes, Jewels,
           WeaponCards, HeroShards);

} // namespace brackwold
