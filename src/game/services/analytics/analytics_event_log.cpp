/*
 * Turns each event into a line of JSON with an id, appends it to a file of limited size, then
 * hands the same text to subscribers. Append goes through Write, which moves a full file aside
 * first. Subscribers hear only of lines whose write succeeded.
 */
#include "game/services/analytics/analytics_event_log.h"

#include "base/files/i_file_system.h"
#include "base/json/json.h"
#include "base/log/log.h"
#include "game/app/platform/i_environment_provider.h"

#include <random>
#include <utility>

#include <fmt/format.h>

namespace brackwold {

AnalyticsEventLog::AnalyticsEventLog() {
    std::random_device random;
    _idPrefix = fmt::format("{:08x}{:08x}{:08x}", random(), random(), random());
}

void AnalyticsEventLog::Append(const Json& event) {
    Json identified = Json::object();
    identified["platform"] = event.value("platform", "");
    for (const auto& [key, value] : event.items())
        identified[key] = value;
    // Set after the copy, so it replaces any id that the event brought. The first event of a
    // launch ends in -1.
    identified["id"] = fmt::format("{}-{}", _idPrefix, ++_count);
    const std::string text = identified.dump();
    if (_environment.IsDebugBuild())
        LogInfo("Analytics: {}", text);
    try {
        Write((_mayEndTorn ? "\n" : "") + text + "\n");
        _isFailing = false;
        _mayEndTorn = false;
    } catch (const FileError& error) {
        _mayEndTorn = true;
        // The disk's trouble, not the game's: the player hears of it from the savegame, which meets it too.
        if (!std::exchange(_isFailing, true))
            LogWarning("Analytics: the event log could not be written: {}", error.what());
        return;
    }
    _appended.OnNext(text);
}

std::string_view AnalyticsEventLog::EventPart(std::string_view line) {
    const std::size_t last = line.rfind(LineStart);
    return last == std::string_view::npos ? line : line.substr(last);
}

void AnalyticsEventLog::Write(const std::string& line) {
    const std::uint64_t size = _files.Size(Path).value_or(0);
    // An empty or missing file is not moved, so even a line longer than the limit is written. With
    // 10,485,700 bytes in the file, a line of 100 passes 10,485,760 and moves it.
    if (size > 0 && size + line.size() > MaxBytes)
        _files.Move(Path, OlderPath);

    _files.Append(Path, line);
}

} // namespace brackwold
