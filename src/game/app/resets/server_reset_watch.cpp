/*
 * On each server time received, refreshes the countdown and then announces a reset if the day kept
 * by the flags lies before the current period.
 */
#include "game/app/resets/server_reset_watch.h"

#include "game/online/i_server_time_provider.h"
#include "game/persistence/flags/i_flags_persistence.h"

namespace brackwold {

void ServerResetWatch::Start() {
    _serverTime.LastReceivedTime().Subscribe([this] { Check(); }).AddTo(_disposer);
}

const ReactiveProperty<double>& ServerResetWatch::SecondsToReset() const {
    return Period() == ResetPeriod::Day ? _serverTime.SecondsToLocalMidnight() : _timer.SecondsLeft();
}

DateTimeOffset ServerResetWatch::Now() const {
    return _serverTime.LastReceivedTime().Value();
}

void ServerResetWatch::Check() {
    // The daily countdown comes from the server time provider, so this timer runs for weeks and
    // months only.
    if (Period() != ResetPeriod::Day)
        _timer.StartFromNow(SecondsToBoundary());
    if (ShouldReset(_flags.LastServerTimeToLocalDate()))
        Announce();
}

} // namespace brackwold
