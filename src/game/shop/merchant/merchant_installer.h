#pragma once

namespace brackwold {

class Container;

/// The savegame scope's part: the Merchant section, its persistence and the offers' models.
void InstallMerchant(Container& container);
/// The main screen's part: the panel with its tiles and loyalty track, the model that groups the sets and restocks
/// them, and the free rewards.
void InstallMerchantUI(Container& container);

} // namespace brackwold
