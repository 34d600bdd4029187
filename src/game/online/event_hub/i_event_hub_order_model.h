#pragma once

#include "game/run/game_mode.h"

#include <vector>

namespace brackwold {

/// The order of the event hub's items.
class IEventHubOrderModel {
public:
    virtual ~IEventHubOrderModel() = default;

    /// The modes of the bound game-mode events: unlocked first, then running, then playable, then as the game-mode
    /// tuning lists them. A snapshot: it does not follow later changes.
    virtual std::vector<GameMode> GetEventsOrderedList() const = 0;
};

} // namespace brackwold
