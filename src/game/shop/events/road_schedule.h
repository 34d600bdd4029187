#pragma once

#include "base/records/record.h"
#include "base/time/date_time_offset.h"
#include "game/online/schedule/recurring_schedule.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace brackwold {

/// What an event of a reward road shows and pays, without its dates: a listed event's, or a theme that recurring
/// events take in turn. The two roads differ only in their visuals and in what a tier pays.
template <class TVisuals, class TReward>
struct RoadTheme {
    TVisuals Visuals;
    std::vector<TReward> Rewards;

    RECORD(RoadTheme, Visuals, Rewards);
};

/// One event of a road: tier i is claimable at reward level i. Times in ticks of UTC.
template <class TVisuals, class TReward>
struct RoadEventData {
    std::int64_t StartDateTicks = 0;
    std::int64_t EndDateTicks = 0;
    int Id = 0;
    TVisuals Visuals;
    std::vector<TReward> Rewards;

    DateTimeOffset StartTime() const { return DateTimeOffset::FromTicks(StartDateTicks); }
    DateTimeOffset EndTime() const { return DateTimeOffset::FromTicks(EndDateTicks); }

    RECORD(RoadEventData, StartDateTicks, EndDateTicks, Id, Visuals, Rewards);
};

/// The schedule that an operator's bundle brings: events listed with their dates, and an endless rule whose events
/// take the themes in turn. Empty, no event ever starts.
template <class TVisuals, class TReward>
struct RoadScheduleConfig {
    using Event = RoadEventData<TVisuals, TReward>;
    using Theme = RoadTheme<TVisuals, TReward>;

    std::vector<Event> ScheduledEvents;
    std::optional<RecurringSchedule> Recurrence;
    std::vector<Theme> Themes;

    /// Among the events whose end lies after the time, the one that starts first; of equals, the first listed, and a
    /// listed event before a recurring one. It may not have started.
    std::optional<Event> EventAt(DateTimeOffset time) const {
        const Event* best = nullptr;
        for (const Event& event : ScheduledEvents)
            if (event.EndDateTicks > time.UtcTicks() && (!best || event.StartDateTicks < best->StartDateTicks))
                best = &event;
        std::optional<Event> recurring;
        if (Recurrence)
            recurring = Recurring(NextRecurringEvent(*Recurrence, time));
        if (recurring && (!best || recurring->StartDateTicks < best->StartDateTicks))
            return recurring;
        return best ? std::optional(*best) : std::nullopt;
    }

    /// The first listed event of the id, or else the recurring one.
    std::optional<Event> EventById(int id) const {
        for (const Event& event : ScheduledEvents)
            if (event.Id == id)
                return event;
        return Recurrence ? Recurring(RecurringEventById(*Recurrence, id)) : std::nullopt;
    }

    RECORD(RoadScheduleConfig, ScheduledEvents, Recurrence, Themes);

private:
    std::optional<Event> Recurring(const std::optional<RecurringEvent>& event) const {
        if (!event || Themes.empty())
            return std::nullopt;
        const Theme& theme = Themes[static_cast<std::size_t>(event->Period) % Themes.size()];
        Event made;
        made.StartDateTicks = event->Start.UtcTicks();
        made.EndDateTicks = event->End.UtcTicks();
        made.Id = event->Id;
        made.Visuals = theme.Visuals;
        made.Rewards = theme.Rewards;
        return made;
    }
};

} // namespace brackwold
