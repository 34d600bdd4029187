#pragma once

namespace brackwold {

class Container;

/// The chests' records, tuning, models and lessons, in the savegame scope; the shop's model makes the chests.
void InstallGacha(Container& container);
/// The shop's chest tiles and the runic portal's screen, beside the shop panel.
void InstallGachaPanels(Container& container);

} // namespace brackwold
