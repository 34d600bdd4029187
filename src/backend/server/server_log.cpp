#include "backend/server/server_log.h"

#include "base/log/log.h"
#include "base/time/system_clock.h"

#include <cstdio>
#include <mutex>

namespace brackwold {

void WriteServerLog(std::string_view line) {
    const DateTimeOffset now = SystemClock().UtcNow();
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    fmt::print(stderr, "{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z {}\n", now.Year(), now.Month(), now.Day(),
               now.Hour(), now.Minute(), now.Second(),
               now.Ticks() % TimeSpan::TicksPerSecond / TimeSpan::TicksPerMillisecond, line);
    std::fflush(stderr);
}

ServerLogRedirect::ServerLogRedirect()
    : _redirect([](LogLevel level, std::string_view line) {
          WriteServerLog(fmt::format("{}{}",
                                     level == LogLevel::Error     ? "error: "
                                     : level == LogLevel::Warning ? "warning: "
                                                                  : "",
                                     line));
      }) {}

void LogServerFault(std::string_view where) {
    ServerLog("error: {}: {}", where, DescribeException(std::current_exception()));
}

} // namespace brackwold
