#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The shops that sell packages for the game's own currencies.
NAMED_ENUM(ShopType, RegularShop, GuildShop, InventoryShop);

} // namespace brackwold
