#include "base/time/system_clock.h"

#include <chrono>
#include <ctime>

namespace brackwold {

DateTimeOffset SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTimeOffset::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

TimeSpan SystemClock::LocalOffsetAt(DateTimeOffset instant) const {
    const std::time_t seconds = instant.ToUnixTimeSeconds();
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return {};
    // Zones of past centuries have odd seconds, which the stored form of a date cannot hold.
    const long minutes = local.tm_gmtoff / 60;
    return TimeSpan::FromTicks(minutes * TimeSpan::TicksPerMinute);
}

} // namespace brackwold
