#pragma once

namespace brackwold {

class Container;

/// For the savegame scope, after the shop's models: no-ads and the road to the store.
void InstallPurchases(Container& container);

} // namespace brackwold
