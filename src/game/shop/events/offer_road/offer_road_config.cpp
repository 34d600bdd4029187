#include "game/shop/events/offer_road/offer_road_config.h"

#include "base/json/data_error.h"

namespace brackwold {

namespace {

std::optional<OfferRoadEventData> Recurring(const OfferRoadScheduleConfig& schedule,
                                            const std::optional<RecurringEvent>& event) {
    if (!event || schedule.Themes.empty())
        return std::nullopt;
    const OfferRoadTheme& theme = schedule.Themes[static_cast<std::size_t>(event->Period) % schedule.Themes.size()];
    return OfferRoadEventData{.StartDateTicks = event->Start.UtcTicks(),
                              .EndDateTicks = event->End.UtcTicks(),
                              .Id = event->Id,
                              .Visuals = theme.Visuals,
                              .Rewards = theme.Rewards};
}

} // namespace

std::optional<OfferRoadEventData> OfferRoadScheduleConfig::TryGetOfferRoadEventData(DateTimeOffset dateTime) const {
    const OfferRoadEventData* best = nullptr;
    for (const OfferRoadEventData& event : ScheduledEvents)
        if (event.EndDateTicks > dateTime.UtcTicks() && (!best || event.StartDateTicks < best->StartDateTicks))
            best = &event;
    std::optional<OfferRoadEventData> recurring;
    if (Recurrence)
        recurring = Recurring(*this, NextRecurringEvent(*Recurrence, dateTime));
    if (recurring && (!best || recurring->StartDateTicks < best->StartDateTicks))
        return recurring;
    return best ? std::optional(*best) : std::nullopt;
}

std::optional<OfferRoadEventData> OfferRoadScheduleConfig::TryGetOfferRoadEventData(int id) const {
    for (const OfferRoadEventData& event : ScheduledEvents)
        if (event.Id == id)
            return event;
    return Recurrence ? Recurring(*this, RecurringEventById(*Recurrence, id)) : std::nullopt;
}

} // namespace brackwold
