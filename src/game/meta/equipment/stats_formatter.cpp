/*
 * Turns stat values, modifiers and unique effects into text for players and keeps no state. The
 * ParseValue overloads lead to the first one, which picks the unit; those that take a stat look up
 * its value type or scale its value on the way. Stat descriptions place the finished value in a
 * localised sentence. Unique effects take their texts from the effects config when it describes
 * them, otherwise from the shared terms, and FillInNumbers then replaces the placeholders.
 */
#include "game/meta/equipment/stats_formatter.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/unique_effect_numbers.h"
#include "game/meta/equipment/unique_effect_terms.h"
#include "game/powerups/effects_config.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/number_formatter.h"

namespace brackwold {

namespace {

constexpr double Percent = 100;
constexpr Color GainColor = Color::FromRgb(0x00ff00);

/// This one stat is kept multiplied by a hundred.
double ShownValue(StatType stat, double value) {
    // A stored 25 becomes 0.25, which the percentage format writes as 25% again. It must happen
    // once per value, and the overload that takes a stat without a modifier type already does it.
    return stat == StatType::ExtraDamageMissingHealthPercent ? value / Percent : value;
}

std::string MarkOf(StatModType type) {
    if (type != StatModType::PercentAdd && type != StatModType::PercentMultiply)
        return {};
    return Colorize(type == StatModType::PercentAdd ? "<size=80%>[+]</size>" : "<size=80%>[x]</size>",
                    Colors::DisableButton);
}

std::string Describe(const StatLocalizationData& stat, const std::string& value, bool isShort) {
    return FormatText(isShort ? stat.DescriptionShort() : stat.DescriptionLong(), value);
}

} // namespace

std::string StatsFormatter::ParseValue(StatValueType valueType, double value, bool showSign) {
    switch (valueType) {
    case StatValueType::Flat: return Formatter::Stat(value, showSign);
    // Percentages are held as fractions: 0.125 is written as 12.5%.
    case StatValueType::Percentage: return Formatter::Stat(value * Percent, showSign) + "%";
    case StatValueType::Duration: return Formatter::Stat(value, showSign) + ScriptLocalization::seconds_short();
    }
    throw std::out_of_range(fmt::format("valueType: {} is not supported", valueType));
}

std::string StatsFormatter::ParseValue(const EffectsConfig& effects, StatType stat, double value, bool showSign) {
    return ParseValue(effects.StatLoca(stat).ValueType, ShownValue(stat, value), showSign);
}

std::string StatsFormatter::ParseValue(StatValueType valueType, double value, double nextValue, bool showSign) {
    std::string text = ParseValue(valueType, value, showSign);
    if (nextValue == 0 || nextValue == value)
        return text;
    // A step below the shown precision would read "(0)", as if the next level gave nothing; it is left out.
    const std::string step = ParseValue(valueType, nextValue - value, true);
    // Zero goes through the same formatting, so the comparison works for each unit. From 0.10 to
    // 0.12 the step reads +2%, signed even when showSign is false.
    if (step != ParseValue(valueType, 0.0, true))
        text += " (" + Colorize(step, GainColor) + ")";
    return text;
}

std::string StatsFormatter::ParseValue(const EffectsConfig& effects, StatType stat, StatModType type, double value,
                                       bool showSign) {
    // The flat branch passes the raw value on because that overload scales it; the other bypasses
    // the stat's own value type and so must scale here.
    return type == StatModType::Flat ? ParseValue(effects, stat, value, showSign)
                                     : ParseValue(StatValueType::Percentage, ShownValue(stat, value), showSign);
}

std::string StatsFormatter::ToLocalizedName(const EffectsConfig& effects, StatType stat) {
    return effects.StatLoca(stat).Name();
}

std::string StatsFormatter::ToStatEffectDescription(const EffectsConfig& effects, const StatEffectData& change,
                                                    const StatLineStyle& style) {
    const StatLocalizationData& stat = effects.StatLoca(change.StatType);
    std::string value = ParseValue(effects, change.StatType, change.OperationType, change.Value, style.ShowSign);
    // The suffix goes with a flat value, so a percentage change is written without it. Colour is
    // applied last and therefore wraps suffix and mark too.
    if (change.OperationType == StatModType::Flat && stat.HasCustomSuffix())
        value += stat.CustomSuffix();
    if (style.ShowModifierType)
        value += MarkOf(change.OperationType);
    return Describe(stat, style.ValueColor ? Colorize(value, *style.ValueColor) : value, style.IsShort);
}

std::string StatsFormatter::ToStatEffectDescription(const EffectsConfig& effects, StatType stat, StatModType type,
                                                    double value, double nextValue, bool useShortDescription) {
    const StatLocalizationData& loca = effects.StatLoca(stat);
    const StatValueType valueType = type == StatModType::Flat ? loca.ValueType : StatValueType::Percentage;
    // Both values are scaled before they are subtracted. A next value of 0 stays 0, so it still
    // stands for none.
    return Describe(loca, ParseValue(valueType, ShownValue(stat, value), ShownValue(stat, nextValue), true),
                    useShortDescription);
}

std::string StatsFormatter::ToUniqueEffectName(UniqueEffectType type) {
    const UniqueEffectTerms* terms = FindTerms(type);
    return terms && !terms->Name.empty() ? Translate(terms->Name) : std::string();
}

std::string StatsFormatter::ToUniqueEffectName(const EffectsConfig& effects, UniqueEffectType type) {
    const UniqueEffectsMapping* own = effects.UniqueEffects.Find(type);
    // An entry counts only when it has a description. If it then lacks a name, the result is empty
    // rather than the shared name, so that name and description come from the same source.
    return own && !own->Description.empty() ? (own->Name.empty() ? std::string() : Translate(own->Name))
                                            : ToUniqueEffectName(type);
}

std::string StatsFormatter::ToUniqueEffectDescription(const EffectsConfig& effects, const PowerUpsConfig& powerUps,
                                                      UniqueEffectType type) {
    std::string_view term;
    if (const UniqueEffectsMapping* own = effects.UniqueEffects.Find(type); own && !own->Description.empty())
        term = own->Description;
    else if (const UniqueEffectTerms* terms = FindTerms(type))
        term = terms->Description;
    // Translation comes first because the placeholders stand in the translated text, not in the
    // term.
    return term.empty() ? std::string() : FillInNumbers(Translate(term), type, effects, powerUps);
}

} // namespace brackwold
