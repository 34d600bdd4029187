/*
 * Finds the offer road event that runs at a given time or has a given id, by handing the
 * schedule's events, recurrence and themes to RoadSchedule.
 */
#include "game/shop/events/offer_road/offer_road_config.h"

#include "game/shop/events/road_schedule.h"

namespace brackwold {

std::optional<OfferRoadEventData> OfferRoadScheduleConfig::TryGetOfferRoadEventData(DateTimeOffset dateTime) const {
    return RoadSchedule::EventAt(ScheduledEvents, Recurrence, Themes, dateTime);
}

std::optional<OfferRoadEventData> OfferRoadScheduleConfig::TryGetOfferRoadEventData(int id) const {
    return RoadSchedule::EventById(ScheduledEvents, Recurrence, Themes, id);
}

} // namespace brackwold
