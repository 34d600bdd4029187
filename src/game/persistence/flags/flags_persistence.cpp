/*
 * Keeps the parts of the flags that update themselves: the notification days, the latest visit and
 * the latest server day. The constructor fills the dictionary, and Initialize then starts the
 * subscriptions for the dates.
 */
#include "game/persistence/flags/flags_persistence.h"

#include "base/time/i_clock.h"
#include "game/app/time/i_dispatcher.h"
#include "game/app/time/i_time_provider.h"

#include <algorithm>

namespace brackwold {

FlagsPersistence::FlagsPersistence() {
    // Filled before the subscription below, so loading does not write back to the savegame.
    for (const auto& [mode, day] : _savegame.EventHubLastNotificationShown)
        _notificationDays.Add(mode, day);
    // Each change copies all entries back, not just the changed one.
    _notificationDays.ObserveChanged()
        .Subscribe([this] { _savegame.EventHubLastNotificationShown = _notificationDays.Entries(); })
        .AddTo(_disposer);
}

void FlagsPersistence::Initialize() {
    // StartWith makes the launch itself count as a visit, without waiting for a first return from
    // pause.
    _dispatcher.OnApplicationPauseExit().StartWith().Subscribe([this] { LogVisit(); }).AddTo(_disposer);
    _preferences.LastReceivedServerTime()
        .Subscribe([this](DateTimeOffset serverTime) { LogServerDay(serverTime); })
        .AddTo(_disposer);
}

void FlagsPersistence::LogVisit() {
    // The maximum keeps the date from moving back when the clock does.
    _savegame.HighestDateLogged = std::max(_savegame.HighestDateLogged, _time.UtcNow());
}

void FlagsPersistence::LogServerDay(DateTimeOffset serverTime) {
    // Converted to local time before the time of day is cut off: 23:30 UTC is already the next day
    // at UTC+2.
    const DateOnly day = GetDateOnly(_clock.ToLocal(serverTime));
    _savegame.LastServerTimeToLocalDate = std::max(_savegame.LastServerTimeToLocalDate, day);
}

} // namespace brackwold
