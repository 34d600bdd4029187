#include "game/online/server_time_provider.h"

#include "base/time/i_clock.h"

namespace brackwold {

void ServerTimeProvider::Initialize() {
    LastReceivedTime()
        .Subscribe([this](DateTimeOffset now) {
            const DateTimeOffset midnight = _clock.AsLocal(_clock.ToLocal(now).Date().AddDays(1));
            _timer.StartFromNow((midnight - now).TotalSeconds());
        })
        .AddTo(_disposer);
}

} // namespace brackwold
