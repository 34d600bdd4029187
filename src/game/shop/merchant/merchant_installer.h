#pragma once

namespace brackwold {

class Container;

/// The savegame scope's part: the Merchant section, its persistence and the offers' models.
void InstallMerchant(Container& container);
/// The main screen's part: the model that groups the sets and restocks them.
void InstallMerchantUI(Container& container);

} // namespace brackwold
