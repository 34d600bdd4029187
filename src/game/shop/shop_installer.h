#pragma once

namespace brackwold {

class Container;

/// For the savegame scope, after the purchase records: the offers' models and the shop that holds them.
void InstallShopModels(Container& container);

} // namespace brackwold
