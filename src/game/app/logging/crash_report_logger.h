#pragma once

#include "base/inject/inject.h"
#include "base/log/log_listener.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace brackwold {

class ICloudSdkService;
class ICrashReportClient;

/// Passes the game's errors on to crash reporting, wherever in the game they are written: each error becomes a report
/// of its own, and the details below an error's first line join the history that later reports carry.
class CrashReportLogger final {
public:
    /// What a non-fatal report carries: the error's message, its tag in brackets, and the stack that it reports as its
    /// own, built where the error was logged.
    class CrashReportException : public std::runtime_error {
    public:
        CrashReportException(const std::string& message, std::string stackTrace)
            : std::runtime_error(message), _stackTrace(std::move(stackTrace)) {}
        const std::string& StackTrace() const { return _stackTrace; }

    private:
        std::string _stackTrace;
    };

    CrashReportLogger();

    /// The calls that led here, the innermost first and one a line: a function by its name where the executable gives
    /// one, and without the machinery of logging and tasks, or else by its module and offset, for reading elsewhere.
    static std::string StackTrace();
    /// Whether a frame, by its function's name, is of the machinery of logging and tasks.
    static bool ShouldHideFromStackTrace(std::string_view frame);

private:
    void Hear(LogLevel level, std::string_view line) const;

    ICrashReportClient* _reports = nullptr;
    LogListener _listener{[this](LogLevel level, std::string_view line) { Hear(level, line); }};
};

} // namespace brackwold
