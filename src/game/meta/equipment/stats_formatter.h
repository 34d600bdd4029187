#pragma once

#include "base/math/color.h"
#include "game/app/stats/stat_value_type.h"
#include "game/powerups/stat_effect_data.h"
#include "game/powerups/unique_effect_type.h"

namespace brackwold {

struct EffectsConfig;

/// Writes stats and effects for players to read.
namespace StatsFormatter {

/// With at most two decimals, as in "+12.5%" or "3s".
std::string ParseValue(StatValueType valueType, double value, bool showSign);
std::string ParseValue(const EffectsConfig& effects, StatType stat, double value, bool showSign);

/// The stat's long description with the signed change in it.
std::string ToStatEffectDescription(const EffectsConfig& effects, const StatEffectData& change,
                                    std::optional<Color> valueColor = {});

/// Empty for an effect that is no hero's skill. The description keeps a "{0}" for the skill's value.
std::string ToUniqueEffectName(UniqueEffectType type);
std::string ToUniqueEffectDescription(UniqueEffectType type);

} // namespace StatsFormatter

} // namespace brackwold
