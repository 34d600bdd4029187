#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace brackwold {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to the innermost LogRedirect, or to standard error when there is none. Main thread only.
void WriteLog(LogLevel level, std::string_view line);

template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// For faults. Any error fails a playtest run, so conditions that players can cause are warnings.
template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

std::string DescribeException(const std::exception_ptr& exception);

/// Logs an error of the form "where: message". Inside a catch block the exception can be left out.
void LogException(std::string_view where, const std::exception_ptr& exception = std::current_exception());

/// Runs an action and logs what it throws, so that the caller's loop can go on.
template <typename Action>
void RunGuarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        LogException(where);
    }
}

/// How many errors this process has logged so far, redirected or not.
std::int64_t LoggedErrorCount();

/// Takes over the log while it lives. Redirects nest, and end in the reverse order of their making.
class LogRedirect {
public:
    using Writer = std::function<void(LogLevel, std::string_view)>;

    explicit LogRedirect(Writer writer);
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;
    ~LogRedirect();

private:
    Writer _writer;
    const Writer* _outer;
};

/// Collects errors and warnings in place of printing them.
struct LogCapture {
    std::vector<std::string> Errors;
    std::vector<std::string> Warnings;

private:
    LogRedirect _redirect{[this](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info)
            (level == LogLevel::Error ? Errors : Warnings).emplace_back(line);
    }};
};

} // namespace brackwold
