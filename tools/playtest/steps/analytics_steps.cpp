/*
 * Adds the event step, which fails a script unless the analytics log holds a matching event. The
 * step turns its words into a name and wanted parameters, reads both log files into one list, and
 * passes at the first event that satisfies them all by itself.
 */
#include "base/files/i_file_system.h"
#include "base/json/json.h"
#include "game/services/analytics/analytics_event_log.h"
#include "playtest/core/script.h"

#include <sstream>

#include <fmt/format.h>

namespace brackwold {
namespace {

/// A parameter as the log writes it, for comparing with a script's text.
std::string TextOf(const Json& value) {
    // dump would put quotes round a string, so strings are taken as they are; the number 5 becomes
    // the text 5.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

bool Matches(const Json& event, const std::string& name,
             const std::vector<std::pair<std::string, std::string>>& wanted) {
    // The name may stand under either key, and an absent key counts as empty text.
    if (event.value("event", "") != name && event.value("token", "") != name)
        return false;
    const Json& params = event.at("params");
    // Parameters that the script does not name are ignored, so an empty list matches by name
    // alone.
    for (const auto& [key, value] : wanted)
        if (!params.contains(key) || TextOf(params.at(key)) != value)
            return false;
    return true;
}

/// Older lines first.
std::vector<Json> LoggedEvents(Harness& game) {
    std::vector<Json> events;
    for (const std::string_view path : {AnalyticsEventLog::OlderPath, AnalyticsEventLog::Path}) {
        std::istringstream lines(game.Files().Read(path).value_or(""));
        // A line that a failed write tore holds no event, as for the sender.
        for (std::string line; std::getline(lines, line);)
            try {
                events.push_back(ParseJson(AnalyticsEventLog::EventPart(line)));
            } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the torn line is skipped
            }
    }
    return events;
}

void ExpectEvent(Harness& game, CommandLine& words) {
    const std::string name = words.Take("NAME");
    std::vector<std::pair<std::string, std::string>> wanted;
    while (!words.IsEmpty()) {
        const std::string pair = words.Take("PARAM=VALUE");
        // Only the first equals sign splits, so a=b=c asks for parameter a with the value b=c, and
        // a= asks for an empty value.
        const auto equals = pair.find('=');
        if (equals == std::string::npos)
            throw UsageError("A parameter is given as PARAM=VALUE");
        wanted.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    }
    for (const Json& event : LoggedEvents(game))
        if (Matches(event, name, wanted))
            return;
    throw PlaytestFailure(fmt::format("The analytics log holds no such {} event", name));
}

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"event", "NAME [PARAM=VALUE]...",
          "fails unless the analytics log holds an event or attribution token of that name with those parameters",
          ExpectEvent}),
};

} // namespace
} // namespace brackwold
