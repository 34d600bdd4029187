#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The pages of the shop.
NAMED_ENUM(ShopCategoryType, Special, Gems, Coins, EquipmentChests, FreeRewards, Jewels, ProgressionOffers, HeroShards);

} // namespace brackwold
