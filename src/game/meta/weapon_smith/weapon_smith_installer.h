#pragma once

namespace brackwold {

class Container;

/// For the savegame scope: the section of the forge's offers.
void InstallWeaponSmithPersistence(Container& container);
/// For the main screen and for a run alike: each scene has its own models over the same records.
void InstallWeaponSmith(Container& container);

} // namespace brackwold
