#pragma once

namespace brackwold {

class Container;

/// Savegame scope: the equipment, then the jewels set into it.
void InstallEquipment(Container& container);

} // namespace brackwold
