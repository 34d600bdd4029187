/*
 * Answers the treasure road's two event lookups, by moment and by id, by handing its listed
 * events, recurrence and themes unchanged to the shared road schedule code.
 */
#include "game/shop/events/treasure_road/endless_treasure_road_config.h"

#include "game/shop/events/road_schedule.h"

namespace brackwold {

std::optional<EndlessTreasureRoadEventData>
EndlessTreasureRoadScheduleConfig::TryGetEndlessTreasureRoadEventData(DateTimeOffset dateTime) const {
    return RoadSchedule::EventAt(ScheduledEvents, Recurrence, Themes, dateTime);
}

std::optional<EndlessTreasureRoadEventData>
EndlessTreasureRoadScheduleConfig::TryGetEndlessTreasureRoadEventData(int id) const {
    return RoadSchedule::EventById(ScheduledEvents, Recurrence, Themes, id);
}

} // namespace brackwold
