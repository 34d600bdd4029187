#include "game/services/analytics/analytics_event_log.h"

#include "base/files/i_file_system.h"
#include "base/json/json.h"
#include "base/log/log.h"
#include "game/app/platform/i_environment_provider.h"

#include <utility>

namespace brackwold {

void AnalyticsEventLog::Append(const Json& event) {
    const std::string line = event.dump() + "\n";
    if (_environment.IsDebugBuild())
        LogInfo("Analytics: {}", event.dump());
    try {
        Write(line);
        _isFailing = false;
    } catch (const FileError& error) {
        // The disk's trouble, not the game's: the player hears of it from the savegame, which meets it too.
        if (!std::exchange(_isFailing, true))
            LogWarning("Analytics: the event log could not be written: {}", error.what());
    }
}

void AnalyticsEventLog::Write(const std::string& line) {
    const std::uint64_t size = _files.Size(Path).value_or(0);
    if (size > 0 && size + line.size() > MaxBytes)
        _files.Move(Path, OlderPath);

    _files.Append(Path, line);
}

} // namespace brackwold
