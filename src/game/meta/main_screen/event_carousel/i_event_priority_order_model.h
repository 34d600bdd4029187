#pragma once

#include "game/modes/events/i_event_state.h"

#include <vector>

namespace brackwold {

/// Which timed mode the main screen's carousel turns to first.
class IEventPriorityOrderModel {
public:
    virtual ~IEventPriorityOrderModel() = default;

    /// The first playable event by the carousel's tuning; the dungeon when none can be played.
    virtual GameMode GetGameModePriority() const = 0;
    /// Those of the five modes whose features bind a state: adventure, arena, boss event, guild missions, dungeon.
    virtual const std::vector<const IGamemodeEventState*>& EventStates() const = 0;
};

} // namespace brackwold
