#include "game/powerups/weapons/weapons_installer.h"

namespace brackwold {

void InstallWeapons([[maybe_unused]] Container& container) {}

} // namespace brackwold
