#pragma once

#include <sys/resource.h>

namespace brackwold {

/// The user and system seconds that this process has spent: what the speed tests charge to the service in it.
inline double OwnCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace brackwold
