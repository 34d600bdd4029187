/*
 * Finds a hazard's defaults by a linear search in which the first entry of the type wins; the
 * reference returned points into the config's own list.
 */
#include "game/run/hazards/level_dynamic_hazard_modifier_config.h"

#include <algorithm>

namespace brackwold {

const LevelDynamicHazardModifierSettings&
LevelDynamicHazardModifierConfig::DefaultsOf(LevelDynamicHazardType type) const {
    const auto found = std::ranges::find(DefaultSettings, type, &LevelDynamicHazardModifierSettings::Type);
    if (found == DefaultSettings.end())
        throw std::out_of_range(fmt::format("The hazard {} has no default settings", type));
    return *found;
}

} // namespace brackwold
