/*
 * Combines a time value kept in the preferences with a real-time countdown: readers get live
 * properties, and Initialize has to run before the countdown follows the stored time.
 */
#pragma once

#include "game/app/platform/i_preferences_manager.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/online/i_server_time_provider.h"

namespace brackwold {

class IClock;

/// Serves the stored server time, and counts down from each new one to the device's next midnight.
class ServerTimeProvider final : public IServerTimeProvider, public IInitializable {
public:
    void Initialize() override;

    const ReactiveProperty<DateTimeOffset>& LastReceivedTime() const override {
        return _preferences.LastReceivedServerTime();
    }
    const ReactiveProperty<double>& SecondsToLocalMidnight() const override { return _timer.SecondsLeft(); }
    bool IsCurrentMonth(Month month) const override {
        // Compares the month of the stored server time, not of the device clock.
        return LastReceivedTime().Value().Month() == static_cast<int>(month);
    }

private:
    IDisposer& _disposer = Inject();
    IPreferencesManager& _preferences = Inject();
    const IClock& _clock = Inject();
    ICountdownTimerFactory& _timers = Inject();
    // Built from _timers and _disposer, so it must stay declared after both.
    ICountdownTimer& _timer = _timers.Create(TimeType::Real, _disposer);
};

} // namespace brackwold
