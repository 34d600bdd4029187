/*
 * Finds a level's stat by linear search and builds translation terms from TermPrefix, which must
 * be filled before the texts are asked for.
 */
#include "game/powerups/power_up_data.h"

#include "base/collections/sequences.h"
#include "game/localisation/script_localization.h"

namespace brackwold {

float UpgradeLevel::GetStatValue(StatType statType) const {
    const StatData* stat = FindFirst(Stats, [&](const StatData& each) { return each.StatType == statType; });
    // A result of 0 can also come from a listed stat whose value is 0.
    return stat ? stat->Value : 0;
}

std::string PowerUpData::Name() const {
    return Translate(TermPrefix + "_name");
}

std::string PowerUpData::Description() const {
    return Translate(TermPrefix + "_description");
}

std::string PowerUpData::DescriptionLvl0() const {
    const std::string term = TermPrefix + "_descriptionLv0";
    return HasTranslation(term) ? Translate(term) : Description();
}

} // namespace brackwold
