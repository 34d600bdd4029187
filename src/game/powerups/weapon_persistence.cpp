/*
 * Stores the chosen option of each forge level, without gaps.
 */
#include "game/powerups/weapon_persistence.h"

namespace brackwold {

void WeaponPersistence::SetWeaponsmithOption(int level, int optionIndex) {
    const int bought = _weaponsmithLevels.Count();
    // With two levels bought, 1 and 2 are swapped, 3 is added, and 0 or 4 throws.
    if (level < 1 || level > bought + 1)
        throw std::invalid_argument(fmt::format("Level {} is out of range", level));
    if (level <= bought)
        _weaponsmithLevels.Set(level - 1, optionIndex);
    else
        _weaponsmithLevels.Add(optionIndex);
}

} // namespace brackwold
