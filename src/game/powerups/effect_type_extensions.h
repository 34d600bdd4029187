#pragma once

#include "game/app/stats/stat_value_type.h"
#include "game/powerups/stat_type.h"
#include "game/powerups/weapon_id.h"

#include <string>

namespace brackwold {

/// False for the stats that belong to a weapon rather than to the player.
bool IsGlobalStat(StatType statType);
/// True for the stats that only carry a calculation, and that players are not shown as such.
bool IsInternal(StatType statType);

/// How a stat is written in a weapon's upgrade line, and that line's translated format. Both throw for a stat that
/// has no such line.
StatValueType ToWeaponStatValueType(StatType statType);
std::string ToWeaponLocaKey(StatType statType, WeaponId weaponId);

/// The same for a tome's line.
StatValueType ToStatValueType(StatType statType);
std::string ToUtilityLocaKey(StatType statType);

} // namespace brackwold
