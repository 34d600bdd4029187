/*
 * Subscribes to the stored server time once at start-up, so that each new value restarts the day
 * countdown.
 */
#include "game/online/server_time_provider.h"

#include "game/app/resets/reset_period.h"

namespace brackwold {

void ServerTimeProvider::Initialize() {
    LastReceivedTime()
        .Subscribe(
            [this](DateTimeOffset now) { _timer.StartFromNow(SecondsToNextPeriod(ResetPeriod::Day, _clock, now)); })
        .AddTo(_disposer);
}

} // namespace brackwold
