/*
 * Runs two operator commands that turn kept telemetry records into plain-text reports on standard
 * output. Both read their options with one parser, fetch the records of one kind, environment and
 * span of days through one store read, and hand them to a summarizer whose rows they print.
 * Arguments that the parser refuses throw std::invalid_argument before the store is opened.
 * Finding no records is still a success.
 */
#include "backend/server/telemetry_tools.h"

#include "backend/server/operator_store.h"
#include "backend/telemetry/telemetry_reports.h"
#include "base/time/date_time_offset.h"
#include "base/time/system_clock.h"

#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace brackwold {

namespace {

constexpr std::int64_t MsPerDay = 24LL * 60 * 60 * 1000;

/// What both tools take.
struct ToolArguments {
    // Neither option is required here: both go to OperatorStore as they were given, absent ones
    // included.
    std::optional<std::string> SettingsPath;
    std::optional<std::string> DataDir;
    std::string Environment = "production";
    /// From the start of the first day to the end of the last, both UTC.
    std::int64_t FromMs = std::numeric_limits<std::int64_t>::min();
    // With no --since or --until the limits of the type stand, so that side of the span is open.
    std::int64_t UntilMs = std::numeric_limits<std::int64_t>::max();
    std::string Name;
};

// The ten-character test keeps out longer texts that carry a time as well: 2026-12-31 passes and
// gives 1798675200000, while 2026-12-31T08:00 is refused. The argument's name is passed only for
// the error text.
std::int64_t DayStart(std::string_view argument, std::string_view day) {
    const std::optional<DateTimeOffset> time = day.size() == 10 ? DateTimeOffset::TryParse(day) : std::nullopt;
    if (!time)
        throw std::invalid_argument(fmt::format("{} takes a day, as 2026-12-31", argument));
    return time->ToUnixTimeMilliseconds();
}

ToolArguments ReadArguments(int count, char** arguments, bool takesName) {
    ToolArguments tool;
    for (int i = 1; i < count; ++i) {
        const std::string_view argument = arguments[i];
        // Moves the loop's own index on to the value, so the next turn starts after it. The value
        // is taken as it stands, even if it looks like another option.
        const auto value = [&]() -> std::string {
            if (i + 1 >= count)
                throw std::invalid_argument(fmt::format("{} needs a value", argument));
            return arguments[++i];
        };
        // An option given twice keeps its last value. The last day counts whole, so --until adds a
        // day to its start: --since and --until both 2026-12-31 span 1798675200000 to
        // 1798761600000. Where takesName is false, --name falls through to the unknown arguments.
        if (argument == "--settings")
            tool.SettingsPath = value();
        else if (argument == "--data-dir")
            tool.DataDir = value();
        else if (argument == "--environment")
            tool.Environment = value();
        else if (argument == "--since")
            tool.FromMs = DayStart(argument, value());
        else if (argument == "--until")
            tool.UntilMs = DayStart(argument, value()) + MsPerDay;
        else if (argument == "--name" && takesName)
            tool.Name = value();
        else
            throw std::invalid_argument(fmt::format("unknown argument {}", argument));
    }
    // Refuses a misspelt environment, which would otherwise read like one that holds no records.
    if (tool.Environment != "production" && tool.Environment != "development")
        throw std::invalid_argument("--environment is production or development");
    return tool;
}

/// The records of the kind that the arguments' store keeps for their days.
std::vector<KeptRecord> ReadKept(const ToolArguments& tool, KeptKind kind) {
    // Declared before the store that is given it, so that it is destroyed after it.
    const SystemClock clock;
    OperatorStore store(tool.SettingsPath, tool.DataDir, clock, SchemaUse::AsItIs);
    // Filled by assignment inside the transaction and used after it, so the summaries run once the
    // read is over.
    std::vector<KeptRecord> records;
    store.Store().Read([&](IStoreTransaction& transaction) {
        records = transaction.Kept(kind, tool.Environment, tool.FromMs, tool.UntilMs, "");
    });
    return records;
}

} // namespace

int RunEventsTool(int count, char** arguments) {
    const ToolArguments tool = ReadArguments(count, arguments, true);
    // A game's own service keeps its crash reports, never its analytics: those go to a shared server alone, so a data
    // folder's tables would always read as though no game had played.
    if (tool.DataDir)
        throw std::invalid_argument("a game sends its analytics events to a shared server alone: events reads the "
                                    "shared database, with --settings");
    const EventsSummary summary = SummarizeEvents(ReadKept(tool, KeptKind::AnalyticsEvent), tool.Name);

    // The widths match those of the rows below. They are minimums: a name over 40 characters is
    // printed whole and pushes its row's counts to the right.
    fmt::print("Events by name and day\n{:<12}{:<40}{:>10}{:>10}\n", "day", "name", "events", "players");
    for (const EventsSummary::ByName& row : summary.Names)
        fmt::print("{:<12}{:<40}{:>10}{:>10}\n", row.Day, row.Name, row.Events, row.Players);
    fmt::print("\nSessions and days played by day\n{:<12}{:>10}{:>10}\n", "day", "sessions", "players");
    for (const EventsSummary::ByDay& row : summary.Days)
        fmt::print("{:<12}{:>10}{:>10}\n", row.Day, row.Sessions, row.Players);
    fmt::print("\nFunnel: the players who reached each step\n");
    for (const EventsSummary::Step& step : summary.Funnel)
        fmt::print("{:<40}{:>10}\n", step.Name, step.Players);
    // Comes after the headings, which are printed even with no rows, and tells an operator who
    // looked in the default environment where else to look.
    if (summary.Names.empty())
        fmt::print("\nNo {} events are kept for these days{}.\n", tool.Environment,
                   tool.Environment == "production" ? "; a debug build's are read with --environment development" : "");
    return EXIT_SUCCESS;
}

int RunCrashesTool(int count, char** arguments) {
    const ToolArguments tool = ReadArguments(count, arguments, false);
    const std::vector<KeptRecord> reports = ReadKept(tool, KeptKind::CrashReport);
    const std::vector<CrashGroup> groups = GroupCrashReports(reports);
    fmt::print("{} report{} of {} fault{}\n", reports.size(), reports.size() == 1 ? "" : "s", groups.size(),
               groups.size() == 1 ? "" : "s");
    for (const CrashGroup& group : groups) {
        const CrashReportDto& newest = group.Newest;
        std::string builds;
        for (const std::string& build : group.Builds)
            builds += (builds.empty() ? "" : ", ") + build;
        // The reason brings its own trailing space, so an empty one leaves no gap: "crash abort
        // x3: text" or "crash x3: text".
        fmt::print("\n{}  {} {}{}: {}\n", group.Signature, newest.Kind,
                   newest.Reason.empty() ? "" : newest.Reason + " ", fmt::format("x{}", group.Reports), newest.Message);
        fmt::print("  players {}, first {}, last {}, builds {}\n", group.Players,
                   DateTimeOffset::FromUnixTimeMilliseconds(group.FirstMs).ToString(),
                   DateTimeOffset::FromUnixTimeMilliseconds(group.LastMs).ToString(), builds);
        fmt::print("  newest stack:\n");
        // Walks the stack as views into the group's text, without copying, to indent each line.
        // "a\n\nb" gives three lines, the middle one blank; a final newline adds none.
        for (std::string_view rest = newest.Stack; !rest.empty();) {
            // Without a further newline this is npos: substr then takes all that is left, and the
            // rest must be emptied explicitly, since npos + 1 wraps to 0 and would repeat the line
            // forever.
            const std::size_t end = rest.find('\n');
            fmt::print("    {}\n", rest.substr(0, end));
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }
    return EXIT_SUCCESS;
}

} // namespace brackwold
