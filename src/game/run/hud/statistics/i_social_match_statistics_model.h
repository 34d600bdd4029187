#pragma once

#include "game/run/game_mode.h"

namespace brackwold {

/// Adds a finished run to the player's lifetime figures and best scores.
class ISocialMatchStatisticsModel {
public:
    virtual ~ISocialMatchStatisticsModel() = default;

    virtual void Track(GameMode gameMode, int chapter, bool isWon) = 0;
    /// Puts the run's score among the chapter's best scores ahead of Track, which then leaves it: a won run's result
    /// records it as it shows, as nothing on it adds to the score and the game may end there.
    virtual void RecordBestScore(GameMode gameMode, int chapter) = 0;
};

} // namespace brackwold
