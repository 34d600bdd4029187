#pragma once

#include "base/math/color.h"
#include "game/run/modifiers/modifier_settings.h"

#include <string>

namespace brackwold {

struct EffectsConfig;

/// Writes the blessings and curses of a run for players to read. An empty line stands between two entries.
namespace ModifierFormatter {

struct ModifierTexts {
    std::string Blessings;
    std::string Curses;
};

ModifierTexts GetModifiersText(const EffectsConfig& effects, const SerializedModifierSettings& modifiers);
/// A blessing that cannot be described is logged and left out.
std::string GetShrineBlessingModifiers(const EffectsConfig& effects,
                                       const std::vector<StatModifierSettings>& blessings);

/// The change with its value in that colour. The second puts the icon of a targeted faction in front.
std::string GetDescription(const EffectsConfig& effects, const StatModifierSettings& modifier, Color color);
std::string GetLocalizedDescription(const EffectsConfig& effects, const StatModifierSettings& modifier, Color color);
std::string GetLocalizedDescription(LevelDynamicHazardType type);
std::string GetLocalizedDescription(CustomModifierType type);

} // namespace ModifierFormatter

} // namespace brackwold
