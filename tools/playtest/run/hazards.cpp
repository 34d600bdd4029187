/*
 * Looks through the spawners registered in the game's innermost scope and returns the first of the
 * wanted type, or throws std::out_of_range when none matches.
 */
#include "playtest/run/hazards.h"

#include "game/run/hazards/hazard_spawner.h"
#include "playtest/core/harness.h"

namespace brackwold {

HazardSpawner& FindHazardSpawner(Harness& game, LevelDynamicHazardType type) {
    for (void* found : game.InnermostScope().ResolveAll(TypeIdOf<HazardSpawner>)) {
        if (auto* spawner = static_cast<HazardSpawner*>(found); spawner->Type() == type)
            return *spawner;
    }
    throw std::out_of_range(fmt::format("There is no spawner of {}", type));
}

} // namespace brackwold
