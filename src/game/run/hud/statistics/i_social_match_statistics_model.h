#pragma once

#include "game/run/game_mode.h"

namespace brackwold {

/// Adds a finished run to the player's lifetime figures and best scores.
class ISocialMatchStatisticsModel {
public:
    virtual ~ISocialMatchStatisticsModel() = default;

    virtual void Track(GameMode gameMode, int chapter, bool isWon) = 0;
};

} // namespace brackwold
