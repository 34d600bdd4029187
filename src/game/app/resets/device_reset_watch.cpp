/*
 * Compares the device's date and hour with the last ones seen, restarts the countdown when either
 * differs, and announces a period that began after the last recorded date.
 */
#include "game/app/resets/device_reset_watch.h"

#include "game/app/time/i_time_provider.h"

namespace brackwold {

DeviceResetWatch::DeviceResetWatch(ResetPeriod period) : ResetWatch(period) {
    _countedDate = _time.LocalDateOnly().Value();
    _countedHour = _time.UtcNowHourly().Value();
    _countdown.StartFromNow(SecondsToBoundary());
}

void DeviceResetWatch::Start() {
    _time.OnUpdate().Changes().Subscribe([this] { Check(); }).AddTo(_disposer);
}

DateTimeOffset DeviceResetWatch::Now() const {
    return _time.UtcNow();
}

void DeviceResetWatch::Check() {
    const DateTimeOffset date = _time.LocalDateOnly().Value();
    const DateTimeOffset hour = _time.UtcNowHourly().Value();
    if (date == _countedDate && hour == _countedHour)
        return;
    _countedDate = date;
    _countedHour = hour;
    _countdown.StartFromNow(SecondsToBoundary());
    if (ShouldReset(_lastDate)) {
        // Raised before announcing, and only when the new period starts later than the old date,
        // so it never moves back with the clock.
        _lastDate = LocalDateOf(Now());
        Announce();
    }
}

} // namespace brackwold
