#pragma once

#include "game/online/schedule/recurring_schedule.h"

#include <optional>
#include <vector>

namespace brackwold {

/// The lookups that both reward roads' schedules share. An event record has StartDateTicks, EndDateTicks, Id, Visuals
/// and Rewards; a theme has Visuals and Rewards, which recurring events take in turn.
namespace RoadSchedule {

template <class TEvent, class TTheme>
std::optional<TEvent> Recurring(const std::vector<TTheme>& themes, const std::optional<RecurringEvent>& event) {
    if (!event || themes.empty())
        return std::nullopt;
    const TTheme& theme = themes[static_cast<std::size_t>(event->Period) % themes.size()];
    TEvent made;
    made.StartDateTicks = event->Start.UtcTicks();
    made.EndDateTicks = event->End.UtcTicks();
    made.Id = event->Id;
    made.Visuals = theme.Visuals;
    made.Rewards = theme.Rewards;
    return made;
}

/// Among the events whose end lies after the time, the one that starts first; of equals, the first listed, and a
/// listed event before a recurring one. It may not have started.
template <class TEvent, class TTheme>
std::optional<TEvent> EventAt(const std::vector<TEvent>& listed, const std::optional<RecurringSchedule>& rule,
                              const std::vector<TTheme>& themes, DateTimeOffset time) {
    const TEvent* best = nullptr;
    for (const TEvent& event : listed)
        if (event.EndDateTicks > time.UtcTicks() && (!best || event.StartDateTicks < best->StartDateTicks))
            best = &event;
    std::optional<TEvent> recurring;
    if (rule)
        recurring = Recurring<TEvent>(themes, NextRecurringEvent(*rule, time));
    if (recurring && (!best || recurring->StartDateTicks < best->StartDateTicks))
        return recurring;
    return best ? std::optional(*best) : std::nullopt;
}

/// The first listed event of the id, or else the recurring one.
template <class TEvent, class TTheme>
std::optional<TEvent> EventById(const std::vector<TEvent>& listed, const std::optional<RecurringSchedule>& rule,
                                const std::vector<TTheme>& themes, int id) {
    for (const TEvent& event : listed)
        if (event.Id == id)
            return event;
    return rule ? Recurring<TEvent>(themes, RecurringEventById(*rule, id)) : std::nullopt;
}

} // namespace RoadSchedule

} // namespace brackwold
