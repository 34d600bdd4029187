#pragma once

namespace brackwold {

class Container;

/// The savegame scope: the boost's section, its persistence and the item that its purchase grants.
void InstallNewYearsBoost(Container& container);
/// The main screen: the model, which needs the shop's offers, and the panel.
void InstallNewYearsBoostUI(Container& container);

} // namespace brackwold
