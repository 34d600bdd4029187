/*
 * Builds the coloured text that describes one hero effect, from its tuning and, for a core effect,
 * the skill's level. GetDescription gives the full entry: it sets a heading above a core effect
 * and colours the whole. The body comes from GetEffectDescription, which in turn fetches the value
 * for the level.
 */
#include "game/run/player/heroes/hero_unlockable_effect_data.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "base/text/strings.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/ui/format/colors.h"

namespace brackwold {

namespace {

constexpr Color ValueColor = Color::FromRgb(0x00ff00);

} // namespace

std::string HeroUnlockableEffectData::GetCoreEffectValueString(const EffectsConfig& effects, int level) const {
    // Weapon duration is formatted as a time outright; every other stat goes through the effects
    // config.
    if (CoreEffectStatType == StatType::WeaponDuration)
        return StatsFormatter::ParseValue(StatValueType::Duration, GetCoreEffectValue(level), CoreEffectShowSign);
    return StatsFormatter::ParseValue(effects, CoreEffectStatType, GetCoreEffectValue(level), CoreEffectShowSign);
}

std::string HeroUnlockableEffectData::GetEffectName() const {
    return StatsFormatter::ToUniqueEffectName(EffectData.UniqueEffectType);
}

std::string HeroUnlockableEffectData::GetEffectDescription(const EffectsConfig& effects, const PowerUpsConfig& powerUps,
                                                           int level) const {
    std::string text = EffectData.IsUniqueEffect()
                           ? StatsFormatter::ToUniqueEffectDescription(effects, powerUps, EffectData.UniqueEffectType)
                           : StatsFormatter::ToStatEffectDescription(effects, EffectData.StatEffect);
    // Only the text of a unique core effect has the value filled in; other effects keep their
    // description as it stands.
    if (EffectData.IsUniqueEffect() && IsCoreEffect())
        text = FormatText(text, Colorize(GetCoreEffectValueString(effects, level), ValueColor));
    if (!IsGlobalEffect)
        return text;
    return AddOutLine(Colorize(ScriptLocalization::all_heroes() + ":", Colors::AllHeroesHighlight)) + " " + text;
}

std::string HeroUnlockableEffectData::GetDescription(const EffectsConfig& effects, const PowerUpsConfig& powerUps,
                                                     int level) const {
    // The level matters only to a core effect's value, so the 1 passed here has no influence on
    // the text.
    if (!IsCoreEffect())
        return GetEffectDescription(effects, powerUps, 1);
    return Colorize(AddOutLine(ToUpper(GetEffectName())) + ":\n" + GetEffectDescription(effects, powerUps, level),
                    IsUltimate() ? Colors::BattlePassYellow : Colors::HeroUniqueEffectHighlight);
}

} // namespace brackwold
