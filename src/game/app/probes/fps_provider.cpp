/*
 * Turns the real duration of each frame into a rounded rate, publishes it, and keeps recent rates
 * in a ring buffer from which the minimum, maximum and average are computed on request.
 */
#include "game/app/probes/fps_provider.h"

#include "base/math/scalar.h"
#include "game/app/time/i_time_provider.h"

#include <algorithm>
#include <numeric>

namespace brackwold {

void FPSProvider::Initialize() {
    _time.OnUpdate().Subscribe([this](const TimeData& time) { Measure(time.RealDeltaTime); }).AddTo(_disposer);
}

void FPSProvider::Measure(float seconds) {
    if (seconds <= 0)
        return;
    const int rate = RoundToInt(1 / seconds);
    _rates[_next] = rate;
    _next = (_next + 1) % BufferFrames;
    _current.Set(rate);
}

int FPSProvider::MinFps() const {
    return std::ranges::min(_rates);
}

int FPSProvider::MaxFps() const {
    return std::ranges::max(_rates);
}

int FPSProvider::AverageFps() const {
    // Slots not yet filled are left out of the divisor: after two frames at 60 and 30 the average
    // is 45, not 3.
    const auto measured = static_cast<float>(std::ranges::count_if(_rates, [](int rate) { return rate > 0; }));
    return measured == 0 ? 0 : RoundToInt(std::accumulate(_rates.begin(), _rates.end(), 0.0f) / measured);
}

} // namespace brackwold
