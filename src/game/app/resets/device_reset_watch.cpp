#include "game/app/resets/device_reset_watch.h"

#include "game/app/time/i_time_provider.h"

namespace brackwold {

void DeviceResetWatch::Start() {
    _time.OnUpdate().Changes().Subscribe([this] { Check(); }).AddTo(_disposer);
}

DateTimeOffset DeviceResetWatch::Now() const {
    return _time.UtcNow();
}

void DeviceResetWatch::Check() {
    _secondsToReset.Set(SecondsToBoundary());
    if (ShouldReset(_lastDate)) {
        _lastDate = LocalDateOf(Now());
        Announce();
    }
}

} // namespace brackwold
