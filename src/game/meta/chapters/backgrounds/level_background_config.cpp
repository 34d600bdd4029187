/*
 * Derives a level's orientation from its spawn sides: Default needs both Left and Right, so a
 * level that allows Top, Bottom and Left counts as Vertical.
 */
#include "game/meta/chapters/backgrounds/level_background_config.h"

#include <algorithm>

namespace brackwold {

LevelOrientationType LevelBackgroundConfig::GetOrientationType() const {
    const auto allows = [this](ScreenEdgeType edge) { return std::ranges::count(AllowedSpawnDirections, edge) > 0; };
    return allows(ScreenEdgeType::Left) && allows(ScreenEdgeType::Right) ? LevelOrientationType::Default
                                                                         : LevelOrientationType::Vertical;
}

} // namespace brackwold
