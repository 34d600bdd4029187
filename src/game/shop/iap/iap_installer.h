#pragma once

namespace brackwold {

class Container;

/// For the savegame scope: the purchase records, the timed offers' courses and the spend group.
void InstallPurchaseRecords(Container& container);

} // namespace brackwold
