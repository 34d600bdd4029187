#pragma once

#include "game/economy/item_catalog.h"

namespace brackwold {

class Assets;

/// The catalogue that config/economy/items describes. It is built once, and lasts as long as the assets.
const ItemCatalog& LoadItemCatalog(Assets& assets);

} // namespace brackwold
