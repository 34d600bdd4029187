/*
 * Turns a talent's stat effect into the texts and icon that the player sees, and a rarity into its
 * colour, plate and name. Nothing is stored: callers pass in the effects config and the level.
 */
#include "game/meta/talents/talent_data.h"

#include "base/text/strings.h"
#include "game/localisation/script_localization.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/powerups/effects_config.h"
#include "game/ui/format/colors.h"

#include <array>

namespace brackwold {

int TalentData::WeightAt(int rollNumber) const {
    // With weights 10, 20 and 30, roll 1 gives 20 and roll 5 gives 30. The list must not be empty,
    // as back() has no meaning then.
    return rollNumber < std::ssize(WeightPerRoll) ? WeightPerRoll[rollNumber] : WeightPerRoll.back();
}

std::string TalentData::Name(const EffectsConfig& effects) const {
    return StatsFormatter::ToLocalizedName(effects, StatEffect.StatType);
}

std::string TalentData::Description(const EffectsConfig& effects, int level) const {
    const auto value = static_cast<float>(StatEffect.GetValueAtLevel(level));
    return StatsFormatter::ToStatEffectDescription(effects, {StatEffect.StatType, StatEffect.OperationType, value});
}

SpriteRef TalentData::Icon(const EffectsConfig& effects) const {
    return effects.GetEffectIcon(StatEffect.StatType);
}

std::string TalentData::ValuePerLevelTalent(const EffectsConfig& effects, int level) const {
    return StatsFormatter::ParseValue(effects, StatEffect.StatType, StatEffect.OperationType,
                                      StatEffect.GetValueAtLevel(level), true);
}

Color ToColor(TalentRarity rarity) {
    // Indexed by the enum's value, so the order must match the enum. A rarity past the fourth
    // makes at() throw.
    constexpr std::array colors{Colors::Common, Colors::Rare, Colors::Epic, Colors::Legendary};
    return colors.at(static_cast<std::size_t>(rarity));
}

SpriteRef ToTile(TalentRarity rarity) {
    // The path follows the enumerator's name: Common gives "ui/rarity_common". Renaming one
    // changes which sprite is looked up.
    return SpriteRef("ui/rarity_" + ToLower(EnumName(rarity)));
}

std::string ToLocalizedString(TalentRarity rarity) {
    constexpr std::array terms{"rarity_common", "rarity_rare", "rarity_epic", "rarity_legendary"};
    return Translate(terms.at(static_cast<std::size_t>(rarity)));
}

} // namespace brackwold
