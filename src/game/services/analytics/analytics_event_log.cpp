#include "game/services/analytics/analytics_event_log.h"

#include "base/files/i_file_system.h"
#include "base/json/json.h"
#include "base/log/log.h"
#include "game/app/platform/i_environment_provider.h"

#include <fstream>

namespace brackwold {

void AnalyticsEventLog::Append(const Json& event) {
    const std::string line = event.dump() + "\n";
    if (_environment.IsDebugBuild())
        LogInfo("Analytics: {}", event.dump());
    try {
        Write(line);
    } catch (const FileError& error) {
        LogError("Analytics: the event log could not be written: {}", error.what());
    }
}

void AnalyticsEventLog::Write(const std::string& line) {
    const std::uint64_t size = _files.Size(Path).value_or(0);
    if (size > 0 && size + line.size() > MaxBytes)
        _files.Move(Path, OlderPath);

    // On the disk a line is appended to the file as it stands; elsewhere the file system appends as it can.
    if (const auto native = _files.NativePath(Path); native && _files.Exists(Path)) {
        std::ofstream file(*native, std::ios::app | std::ios::binary);
        file << line;
        file.flush();
        if (!file)
            throw FileError("Could not append to " + native->string());
        return;
    }
    _files.Append(Path, line);
}

} // namespace brackwold
