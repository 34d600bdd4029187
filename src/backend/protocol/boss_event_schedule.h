#pragma once

#include "backend/protocol/event_schedule.h"

namespace brackwold {

/// The boss events: three days each, ten to a bundle.
inline constexpr EventSchedule BossEventSchedule{
    .EventTicks = 3 * EventSchedule::TicksPerDay,
    .EventsPerBundle = 10,
    .IdPrefix = "boss-",
    .BundlePrefix = "boss_event_",
    .RuleName = "boss_event.json",
};

} // namespace brackwold
