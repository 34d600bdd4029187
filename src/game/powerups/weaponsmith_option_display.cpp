/*
 * Turns a forge option into the icon, name and description to show. DisplayOf chooses between
 * three sources: the evolved weapon's own data, the unique effect's texts, or the stat's texts,
 * where an option may override parts. Texts are made at the time of the call, so a result kept
 * over a change of language holds the old wording.
 */
#include "game/powerups/weaponsmith_option_display.h"

#include "base/format/format_text.h"
#include "base/log/log.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/powerups/effects_config.h"
#include "game/powerups/power_ups_config.h"

namespace brackwold {
namespace {

// The option must hold a unique effect, since the optional is read without a check; DisplayOf
// makes sure of that.
WeaponsmithOptionDisplay DisplayOfUniqueEffect(const WeaponsmithUpgradeOption& option, const PowerUpsConfig& powerUps,
                                               const EffectsConfig& effects) {
    const UniqueEffectType type = *option.UniqueEffectType;
    std::string description = StatsFormatter::ToUniqueEffectDescription(effects, powerUps, type);
    if (description.empty())
        LogError("Unique effect {} has no description", type);
    return {option.Icon ? option.Icon : effects.UniqueEffects.GetValueOrDefault(type).Icon,
            StatsFormatter::ToUniqueEffectName(effects, type), std::move(description)};
}

// A custom description wraps the stat's line instead of dropping it: a text "Sharper edge: {}"
// with the line "+10% damage" becomes "Sharper edge: +10% damage".
WeaponsmithOptionDisplay DisplayOfStat(const WeaponsmithUpgradeOption& option, const EffectsConfig& effects) {
    const StatLocalizationData& stat = effects.StatLoca(option.StatEffect.StatType);
    const std::string line = StatsFormatter::ToStatEffectDescription(effects, option.StatEffect);
    return {option.Icon ? option.Icon : stat.Icon, option.NameKey.empty() ? stat.Name() : Translate(option.NameKey),
            option.CustomDescriptionKey.empty() ? line : FormatText(Translate(option.CustomDescriptionKey), line)};
}

} // namespace

WeaponsmithOptionDisplay DisplayOf(const WeaponsmithUpgradeOption& option, const PowerUpsConfig& powerUps,
                                   const EffectsConfig& effects) {
    // Tested first, because an evolution is told by its type alone. EvolutionId has to be filled
    // in by now; it is not among the option's recorded fields.
    if (option.UpgradeType == WeaponsmithUpgradeType::UnlockEvolution) {
        const WeaponData& evolution = powerUps.GetWeaponConfig(option.EvolutionId);
        return {evolution.Icon, evolution.Name(), evolution.Description()};
    }
    // Here the presence of an effect decides, not UpgradeType.
    return option.UniqueEffectType ? DisplayOfUniqueEffect(option, powerUps, effects) : DisplayOfStat(option, effects);
}

} // namespace brackwold
