/*
 * Joins tag, message and description into one text, writes it to the process's log at a level that
 * follows from the type, and binds a logger tagged with the asking class's name.
 */
#include "game/app/logging/transient_logger.h"

#include "base/inject/container.h"
#include "base/log/log.h"

namespace brackwold {

void TransientLogger::Write(LogType type, std::string_view message, std::string_view description) {
    const std::string prefix = _prefixTag.empty() ? "" : fmt::format("[{}] ", _prefixTag);
    // Tag "Shop", message "Failed" and description "code 5" give "[Shop] Failed\ncode 5";
    // CrashReportLogger::Hear splits at that first line break.
    const std::string line = fmt::format("{}{}{}{}", prefix, message, description.empty() ? "" : "\n", description);
    switch (type) {
    case LogType::Error:
    case LogType::Exception: WriteLog(LogLevel::Error, line); break;
    case LogType::Warning: WriteLog(LogLevel::Warning, line); break;
    case LogType::Log:
        // Either switch alone is enough to silence the line.
        if (_isEnabled && GlobalEnable)
            WriteLog(LogLevel::Info, line);
        break;
    case LogType::Assert: break;
    }
}

ILogger& TransientLogger::SetTag(std::string tag) {
    _prefixTag = std::move(tag);
    return *this;
}

void InstallLogging(Container& container) {
    container.BindTransient<ILogger>([](const InjectionContext& asker) -> ILogger& {
        return asker.Scope().CreateIn<TransientLogger>(asker.Lifetime(), asker.Type()->Name());
    });
}

} // namespace brackwold
