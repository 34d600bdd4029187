#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace brackwold {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// A class's own log: `ILogger& _logger = Inject();` gives one that is tagged with the class's name.
///
/// Log, Warning and Assert write in debug builds only. An error is a fault of the game, and fails any playtest run.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Write(LogType type, std::string_view message, std::string_view description) = 0;

    /// Switches lines of the type Log only.
    virtual void SetEnabled(bool isEnabled) = 0;
    virtual bool IsEnabled() const = 0;
    virtual ILogger& SetTag(std::string tag) = 0;

    template <typename... Args>
    void Log(fmt::format_string<Args...> format, Args&&... args) {
        WriteInDebug(LogType::Log, format, fmt::make_format_args(args...));
    }

    template <typename... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) {
        WriteInDebug(LogType::Warning, format, fmt::make_format_args(args...));
    }

    template <typename... Args>
    void Assert(fmt::format_string<Args...> format, Args&&... args) {
        WriteInDebug(LogType::Assert, format, fmt::make_format_args(args...));
    }

    template <typename... Args>
    void LogRelease(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogType::Log, format, fmt::make_format_args(args...));
    }

    template <typename... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogType::Error, format, fmt::make_format_args(args...));
    }

    /// Inside a catch block the exception can be left out.
    void Exception(const std::exception_ptr& exception = std::current_exception());

private:
    void WriteFormatted(LogType type, fmt::string_view format, fmt::format_args args);
    void WriteInDebug(LogType type, fmt::string_view format, fmt::format_args args);
};

} // namespace brackwold
