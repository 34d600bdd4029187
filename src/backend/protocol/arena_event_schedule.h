#pragma once

#include "backend/protocol/event_schedule.h"

namespace brackwold {

/// The arenas: four days each, seven to a bundle. The arena before a bundle's first tells its last featured weapon.
inline constexpr EventSchedule ArenaEventSchedule{
    .EventTicks = 4 * EventSchedule::TicksPerDay,
    .EventsPerBundle = 7,
    .IdPrefix = "arena-",
    .BundlePrefix = "arena_events_",
    .RuleName = "arena.json",
};

} // namespace brackwold
