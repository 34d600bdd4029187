#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// From the lowest rarity to the highest.
NAMED_ENUM(TalentRarity, Common, Rare, Epic, Legendary);

} // namespace brackwold
