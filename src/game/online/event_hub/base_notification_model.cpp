/*
 * Drives one event's badge from its state and from the day it was last dismissed. Setup finds the
 * state of the model's game mode and lets the final property follow the rule that the derived
 * class builds in Evaluate. DismissNotification writes today's date to the flags, which comes back
 * through LastDismissedStream and makes the rule run again.
 */
#include "game/online/event_hub/base_notification_model.h"

#include "base/reactive/combine.h"
#include "base/time/i_clock.h"
#include "game/online/i_server_time_provider.h"
#include "game/persistence/flags/i_flags_persistence.h"

#include <algorithm>

namespace brackwold {

void BaseNotificationModel::Setup() {
    const auto state = std::ranges::find_if(_states, [this](const auto* each) { return each->GameMode() == _mode; });
    if (state == _states.end())
        return;
    _finalNotificationState.Follow(Evaluate(**state)).AddTo(_disposer);
}

void BaseNotificationModel::DismissNotification() {
    _flagsPersistence.EventHubLastNotificationShown().Set(static_cast<int>(_mode), Today());
}

Observable<DateOnly> BaseNotificationModel::LastDismissedStream() const {
    const auto& days = _flagsPersistence.EventHubLastNotificationShown();
    const int key = static_cast<int>(_mode);
    // A mode never dismissed gets the minimum date, which counts as a different day, so its badge
    // may light.
    const DateOnly stored = days.Entries().GetValueOrDefault(key, DateOnly::MinValue());
    const auto isOurs = [key](const auto& change) { return change.Key == key; };
    // The first dismissal of a mode adds its entry and later ones replace it, so both kinds of
    // change are needed. The starting value lets CombineLatest emit before any dismissal, as it
    // waits for a value from each input.
    return Merge(days.ObserveReplace().Filter(isOurs).Map([](const auto& change) { return change.NewValue; }),
                 days.ObserveAdd().Filter(isOurs).Map([](const auto& change) { return change.Value; }))
        .StartWith(stored);
}

// Today is worked out at the call and is no stream, so a rule using it is reckoned again when one
// of its inputs emits.
bool BaseNotificationModel::IsDifferentDay(DateOnly day) const {
    return day != Today();
}

Observable<bool> BaseNotificationModel::TicketBadge(const IGamemodeEventState& state,
                                                    const Observable<bool>& alsoRequired,
                                                    const Observable<std::int64_t>& tickets) const {
    return CombineLatest(
        [this](bool active, bool unlocked, bool required, std::int64_t amount, DateOnly day) {
            // With 3 tickets the badge is lit even after a dismissal today; with 0 it is lit if
            // the last dismissal was yesterday and dark if it was today.
            return active && unlocked && required && (amount > 0 || (IsDifferentDay(day) && amount == 0));
        },
        state.IsActive(), state.IsUnlocked(), alsoRequired, tickets, LastDismissedStream());
}

DateOnly BaseNotificationModel::Today() const {
    return GetDateOnly(_clock.ToLocal(_serverTimeProvider.LastReceivedTime().Value()));
}

} // namespace brackwold
