#include "game/run/player/player_config.h"

namespace brackwold {

const std::vector<int>& PlayerConfig::ExperiencePerLevel(GameMode mode) const {
    const std::vector<int>* own = ExperiencePerLevelPerGameModeOverride.Find(mode);
    return own ? *own : DefaultExperiencePerLevel;
}

bool PlayerConfig::ShowAimArrow(HeroId hero) const {
    return std::ranges::find(AimArrowHeroes, hero) != AimArrowHeroes.end();
}

} // namespace brackwold
