#pragma once

namespace brackwold {

class Container;

/// The savegame scope: the fund's section, its persistence and the item that its purchase grants.
void InstallGrowthFund(Container& container);
/// The main screen: the model, which needs the shop's offers, and the panel.
void InstallGrowthFundUI(Container& container);

} // namespace brackwold
