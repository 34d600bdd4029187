/*
 * Turns modifier settings into localised text by appending one entry after another to a string.
 * Stat modifiers go through the shared stat formatter, while hazards and custom modifiers map from
 * their enum value to a fixed text. Nothing is remembered between calls.
 */
#include "game/run/modifiers/modifier_formatter.h"

#include "base/log/log.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/powerups/stat_effect_data.h"
#include "game/run/player/heroes/hero_faction_config.h"
#include "game/ui/format/colors.h"

namespace brackwold {

namespace ModifierFormatter {
namespace {

// The separator is written before an entry and only when text is already there, so a single entry
// stands alone and none follows the last: "A" then "B" gives A, a blank line, B.
void AddEntry(std::string& text, const std::string& entry) {
    if (!text.empty())
        text += "\n\n";
    text += entry;
}

} // namespace

// Entries keep their stored order within each list. Curses from stats come first, then hazards,
// then custom modifiers.
ModifierTexts GetModifiersText(const EffectsConfig& effects, const SerializedModifierSettings& modifiers) {
    ModifierTexts texts;
    for (const StatModifierSettings& modifier : modifiers.StatModifiers) {
        const Color color = modifier.IsPositive ? Colors::FulfilledColor : Colors::RedNoMoney;
        // The same flag picks the colour and the list, so a blessing cannot end up in the colour
        // of a curse.
        AddEntry(modifier.IsPositive ? texts.Blessings : texts.Curses,
                 GetLocalizedDescription(effects, modifier, color));
    }
    for (const LevelDynamicHazardModifierSettings& hazard : modifiers.DynamicHazardModifiers)
        AddEntry(texts.Curses, GetLocalizedDescription(hazard.Type));
    for (const CustomModifierSettings& custom : modifiers.CustomModifiers)
        AddEntry(texts.Curses, GetLocalizedDescription(custom.Type));
    return texts;
}

std::string GetShrineBlessingModifiers(const EffectsConfig& effects,
                                       const std::vector<StatModifierSettings>& blessings) {
    std::string text;
    for (const StatModifierSettings& blessing : blessings) {
        // Each blessing is guarded on its own, so one failure does not cost the others. The
        // description is built before AddEntry runs, so a failure there leaves no stray separator
        // in the text.
        RunGuarded("Describing a shrine blessing",
                   [&] { AddEntry(text, GetLocalizedDescription(effects, blessing, Colors::FulfilledColor)); });
    }
    return text;
}

std::string GetDescription(const EffectsConfig& effects, const StatModifierSettings& modifier, Color color) {
    // Only the stat, the operation and the value are passed on. The target is dropped here, which
    // is why the localised variant adds the faction itself.
    return StatsFormatter::ToStatEffectDescription(effects, {modifier.StatType, modifier.OperationType, modifier.Value},
                                                   {.ValueColor = color});
}

std::string GetLocalizedDescription(const EffectsConfig& effects, const StatModifierSettings& modifier, Color color) {
    const bool isForFaction = modifier.Target == StatModifierTargetType::HeroFaction;
    return (isForFaction ? ToInlineSprite(modifier.GetTargetHeroFaction()) + " " : "") +
           GetDescription(effects, modifier, color);
}

std::string GetLocalizedDescription(LevelDynamicHazardType type) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new hazard without a text.
    switch (type) {
    case LevelDynamicHazardType::Meteor: return ScriptLocalization::description_curse_meteor();
    case LevelDynamicHazardType::SlowNet: return ScriptLocalization::description_slowing_nets();
    case LevelDynamicHazardType::Snowball: return ScriptLocalization::description_snowballs();
    case LevelDynamicHazardType::Thundercloud: return ScriptLocalization::description_thunderclouds();
    case LevelDynamicHazardType::DustDevil: return ScriptLocalization::description_dust_devils();
    case LevelDynamicHazardType::RollingStone: return ScriptLocalization::description_rolling_stone();
    }
    // Reached only by a number that matches none of the cases.
    return {};
}

std::string GetLocalizedDescription(CustomModifierType type) {
    return type == CustomModifierType::EnemyInstantKillImmunity
               ? ScriptLocalization::instant_kill_immunity_modifier_description()
               : "";
}

} // namespace ModifierFormatter

} // namespace brackwold
