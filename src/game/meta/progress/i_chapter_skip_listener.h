#pragma once

#include "game/run/game_mode.h"

namespace brackwold {

/// A savegame can be set up at a later chapter without playing there (the test tools and the debug options do it).
/// A feature that greets a player on the way (a lesson, a welcome gift, a prompt, an unlock popup) says here what
/// having passed it means, so that the player meets what a player of that chapter would, and nothing stale.
class IChapterSkipListener {
public:
    virtual ~IChapterSkipListener() = default;

    /// The chapters of `mode` below `chapter` were just marked passed, and `chapter` is the current one.
    virtual void OnChaptersSkipped(GameMode mode, int chapter) = 0;
};

} // namespace brackwold
