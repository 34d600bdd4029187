/*
 * Turns a log entry, be it the server's own text, a caught exception or a line from base/log, into
 * one time-stamped line on standard error. All three paths end in WriteServerLog, whose mutex
 * keeps the lines of several threads whole.
 */
#include "backend/server/server_log.h"

#include "base/log/log.h"
#include "base/time/system_clock.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>

namespace brackwold {

void WriteServerLog(std::string_view text) {
    // One entry a line, whatever it quotes: libpq's messages, for one, run over several lines and end with a break.
    std::string line(text);
    std::ranges::replace_if(line, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    while (line.ends_with(' '))
        line.pop_back();
    // Read before the lock is taken, so when threads contend, a line may follow one with a
    // slightly later time.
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
          // Levels other than error and warning get no prefix.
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
