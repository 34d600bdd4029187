/*
 * Turns kept telemetry records into figures for the operators, in one pass over records already
 * loaded. SummarizeEvents fills three ordered maps, by day and name, by day, and by funnel step,
 * and their key order becomes the order of the output. GroupCrashReports groups by the record's
 * name, which holds the crash signature. Both collect account ids in sets, so a player with many
 * records counts once in each figure.
 */
#include "backend/telemetry/telemetry_reports.h"

#include "backend/protocol/attribution_events.h"
#include "backend/store/i_backend_store.h"
#include "base/json/json.h"
#include "base/records/serialization.h"
#include "base/time/date_time_offset.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include <fmt/format.h>

namespace brackwold {

namespace {

constexpr const char* SessionStart = "custom_session_start";
constexpr const char* WaveStart = "wave_start";
constexpr const char* WaveComplete = "wave_complete";

/// A parameter as an integer, whether the device wrote it as a number or as its text.
std::optional<std::int64_t> IntegerOf(const Json& parameters, const char* key) {
    const auto found = parameters.find(key);
    if (found == parameters.end())
        return std::nullopt;
    if (found->is_number_integer())
        return found->get<std::int64_t>();
    if (!found->is_string())
        return std::nullopt;
    const std::string text = found->get<std::string>();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12" reads as 12, but "12a" stops early and gives
    // nothing, as does a value too large for 64 bits.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string TextOf(const Json& parameters, const char* key) {
    const auto found = parameters.find(key);
    return found != parameters.end() && found->is_string() ? found->get<std::string>() : "";
}

/// The funnel step of a normal mode's wave event, if it is one: the tutorial's waves and end, the first chapters'
/// starts and ends. Steps sort by the key's first part, then the second.
std::optional<std::pair<std::pair<int, int>, std::string>> FunnelStepOf(const std::string& name,
                                                                        const Json& parameters) {
    if ((name != WaveStart && name != WaveComplete) || TextOf(parameters, "game_mode") != "Normal")
        return std::nullopt;
    const std::optional<std::int64_t> chapter = IntegerOf(parameters, "chapter_number");
    const std::optional<std::int64_t> wave = IntegerOf(parameters, "wave_number");
    // Checked before the cast to int below, which therefore cannot lose anything: chapters 0 to
    // FunnelChapters pass, and 6 is no step.
    if (!chapter || !wave || *chapter < 0 || *chapter > FunnelChapters)
        return std::nullopt;
    // Only the text "True" counts; a JSON boolean reads as empty through TextOf and so not as the
    // last wave.
    const bool last = TextOf(parameters, "is_last_wave") == "True";
    const int c = static_cast<int>(*chapter);
    if (c == 0) {
        // The cap at 99 keeps each tutorial wave's key below {0, 100}, the key of the finish, so
        // the finish sorts after them: wave 7 is {0, 7}. Chapter 2 then follows with {2, 0} for
        // its start and {2, 1} for its end.
        if (name == WaveStart && *wave >= 1 && *wave <= 99)
            return std::pair{std::pair{0, static_cast<int>(*wave)}, "tutorial: wave " + std::to_string(*wave)};
        if (name == WaveComplete && last)
            return std::pair{std::pair{0, 100}, std::string("tutorial: finished")};
        return std::nullopt;
    }
    if (name == WaveStart && *wave == 1)
        return std::pair{std::pair{c, 0}, "chapter " + std::to_string(c) + ": started"};
    if (name == WaveComplete && last)
        return std::pair{std::pair{c, 1}, "chapter " + std::to_string(c) + ": finished"};
    return std::nullopt;
}

} // namespace

std::string UtcDay(std::int64_t ms) {
    // The text starts with the date, year first, so days used as map keys sort in time order.
    return DateTimeOffset::FromUnixTimeMilliseconds(ms).ToString().substr(0, 10);
}

EventsSummary SummarizeEvents(const std::vector<KeptRecord>& events, std::string_view name) {
    std::map<std::pair<std::string, std::string>, std::pair<std::int64_t, std::set<std::string>>> byName;
    std::map<std::string, std::pair<std::int64_t, std::set<std::string>>> byDay;
    std::map<std::pair<int, int>, std::pair<std::string, std::set<std::string>>> funnel;
    for (const KeptRecord& event : events) {
        const std::string day = UtcDay(event.AtMs);
        Json record;
        try {
            record = ParseJson(event.Json);
        } catch (const std::exception&) {
            // An event whose JSON does not parse still counts by its name, day and player; with no
            // parameters it can only miss the funnel.
            record = Json::object();
        }
        const Json parameters = record.is_object() ? record.value("params", Json::object()) : Json::object();
        const bool isAttribution = record.is_object() && record.value("platform", "") == "attribution";
        const std::string_view readName = isAttribution ? AttributionEventName(event.Name) : event.Name;
        // The filter matches the stored name or the readable attribution name, and narrows the
        // figures by name alone: days and funnel below still take in every event.
        if (name.empty() || event.Name == name || readName == name) {
            const std::string shown =
                !isAttribution ? event.Name : fmt::format("{} (attribution)", readName.empty() ? event.Name : readName);
            auto& [count, players] = byName[{day, shown}];
            ++count;
            players.insert(event.UserId);
        }
        auto& [sessions, players] = byDay[day];
        // Any event makes its account a player of that day, even without a session start: one
        // start and four other events of one account give 1 session and 1 player.
        players.insert(event.UserId);
        if (event.Name == SessionStart)
            ++sessions;
        if (isAttribution || !parameters.is_object())
            continue;
        if (const auto step = FunnelStepOf(event.Name, parameters)) {
            // Steps are independent: a player counts in a step without having reached the earlier
            // ones, and a step that nobody reached has no entry.
            auto& [stepName, reached] = funnel[step->first];
            stepName = step->second;
            reached.insert(event.UserId);
        }
    }
    EventsSummary summary;
    for (const auto& [key, value] : byName)
        summary.Names.push_back({key.first, key.second, value.first, static_cast<std::int64_t>(value.second.size())});
    for (const auto& [day, value] : byDay)
        summary.Days.push_back({day, value.first, static_cast<std::int64_t>(value.second.size())});
    for (const auto& [key, value] : funnel)
        summary.Funnel.push_back({value.first, static_cast<std::int64_t>(value.second.size())});
    return summary;
}

std::vector<CrashGroup> GroupCrashReports(const std::vector<KeptRecord>& reports) {
    std::map<std::string, CrashGroup> groups;
    std::map<std::string, std::set<std::string>> players;
    for (const KeptRecord& record : reports) {
        CrashReportDto report;
        try {
            report = ParseRecord<CrashReportDto>(record.Json);
        } catch (const std::exception&) {
            continue;
        }
        // Looked up only once the report has parsed, so a signature with no readable report gets
        // no group.
        CrashGroup& group = groups[record.Name];
        // A count of 0 marks a group that the lookup has just created. FirstMs needs this first
        // time, as the minimum below would otherwise stay at its initial 0.
        if (group.Reports == 0) {
            group.Signature = record.Name;
            group.FirstMs = record.AtMs;
        }
        ++group.Reports;
        group.FirstMs = std::min(group.FirstMs, record.AtMs);
        // Input may come in any order, and on a tie the later record wins: times 5, 9, 9, 7 give
        // FirstMs 5, LastMs 9 and the second 9 as Newest.
        if (record.AtMs >= group.LastMs) {
            group.LastMs = record.AtMs;
            group.Newest = report;
        }
        if (std::ranges::find(group.Builds, report.Build) == group.Builds.end())
            group.Builds.push_back(report.Build);
        players[record.Name].insert(record.UserId);
    }
    std::vector<CrashGroup> sorted;
    for (auto& [signature, group] : groups) {
        group.Players = static_cast<std::int64_t>(players[signature].size());
        sorted.push_back(std::move(group));
    }
    // The groups arrive in signature order, and the stable sort keeps that order among equal
    // counts, so the same reports list the same way each time.
    std::ranges::stable_sort(sorted, [](const CrashGroup& a, const CrashGroup& b) { return a.Reports > b.Reports; });
    return sorted;
}

} // namespace brackwold
