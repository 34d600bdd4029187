#pragma once

#include "base/inject/inject.h"
#include "base/log/log_listener.h"

#include <string>

namespace brackwold {

class ICloudSdkService;
class ICrashReportClient;

/// Passes the game's errors on to crash reporting, wherever in the game they are written: each error becomes a report
/// of its own, and the details below an error's first line join the history that later reports carry.
class CrashReportLogger final {
public:
    CrashReportLogger();

    /// The calls that led here, the innermost first and one a line: a function by its name where the executable gives
    /// one, and without the machinery of logging and tasks, or else by its module and offset, for reading elsewhere.
    static std::string StackTrace();

private:
    void Hear(LogLevel level, std::string_view line) const;

    ICrashReportClient* _reports = nullptr;
    LogListener _listener{[this](LogLevel level, std::string_view line) { Hear(level, line); }};
};

} // namespace brackwold
