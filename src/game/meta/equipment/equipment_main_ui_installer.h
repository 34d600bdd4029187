#pragma once

namespace brackwold {

class Container;

/// Main screen's scope: the tab bar of the equipment screens, the blacksmith's tabs, and the equipment panels.
void InstallEquipmentMainUI(Container& container);

} // namespace brackwold
