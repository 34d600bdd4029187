#pragma once

#include "game/run/player/hero_id.h"

#include <vector>

namespace brackwold {

class Assets;

/// The heroes whose ultimate and first weapon both have tuning.
std::vector<HeroId> HeroesWithUltimates(Assets& content);

} // namespace brackwold
