#pragma once

#include "base/math/color.h"
#include "game/app/stats/stat_value_type.h"
#include "game/powerups/stat_effect_data.h"
#include "game/powerups/unique_effect_type.h"

namespace brackwold {

struct EffectsConfig;
struct PowerUpsConfig;

/// How a change of a stat is written.
struct StatLineStyle {
    std::optional<Color> ValueColor{};
    bool IsShort = false;
    bool ShowSign = true;

    /// Marks a percentage that adds with "[+]", and one that multiplies with "[x]".
    bool ShowModifierType = false;
};

/// Writes stats and effects for players to read.
namespace StatsFormatter {

/// With at most two decimals, as in "+12.5%" or "3s".
std::string ParseValue(StatValueType valueType, double value, bool showSign);
std::string ParseValue(const EffectsConfig& effects, StatType stat, double value, bool showSign);

/// With the way to the next value in green, as in "10% (+2%)". A next value of 0 stands for none.
std::string ParseValue(StatValueType valueType, double value, double nextValue, bool showSign);

/// The value of a modifier. All but a flat one are percentages.
std::string ParseValue(const EffectsConfig& effects, StatType stat, StatModType type, double value, bool showSign);

std::string ToLocalizedName(const EffectsConfig& effects, StatType stat);

/// The stat's description with the change in it.
std::string ToStatEffectDescription(const EffectsConfig& effects, const StatEffectData& change,
                                    const StatLineStyle& style = {});

/// The stat's description with a signed value and the way to the next one. As with a modifier's value, all but a flat
/// change are percentages: an item's "+3% weapon damage" is no flat 0.03.
std::string ToStatEffectDescription(const EffectsConfig& effects, StatType stat, StatModType type, double value,
                                    double nextValue, bool useShortDescription);

/// Empty for an effect that has none. The second form also finds the texts that a weapon's effects file names.
std::string ToUniqueEffectName(UniqueEffectType type);
std::string ToUniqueEffectName(const EffectsConfig& effects, UniqueEffectType type);

/// With the numbers of the tuning filled in; throws when the text asks for one that the tuning lacks. A hero's skill
/// keeps a "{0}" for its own value.
std::string ToUniqueEffectDescription(const EffectsConfig& effects, const PowerUpsConfig& powerUps,
                                      UniqueEffectType type);

} // namespace StatsFormatter

} // namespace brackwold
