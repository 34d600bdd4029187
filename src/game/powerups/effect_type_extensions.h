#pragma once

#include "game/app/stats/stat_value_type.h"
#include "game/powerups/stat_type.h"

#include <string>

namespace brackwold {

/// False for the stats that belong to a weapon rather than to the player.
bool IsGlobalStat(StatType statType);
/// True for the stats that only carry a calculation, and that players are not shown as such.
bool IsInternal(StatType statType);

/// How a stat is written in a weapon's upgrade line, and that line's translated format. Both throw for a stat that
/// has no such line; the effects' duration and strength have a value type but no shared format, as what they mean
/// differs from weapon to weapon (see WeaponData::UpgradeLines).
StatValueType ToWeaponStatValueType(StatType statType);
std::string ToWeaponLocaKey(StatType statType);

/// The same for a tome's line.
StatValueType ToStatValueType(StatType statType);
std::string ToUtilityLocaKey(StatType statType);

} // namespace brackwold
