/*
 * Runs a script line by line, finding each step in the registry by its first word. Around each
 * step it compares the count of logged errors, so an error fails the line even if the step itself
 * succeeds. An announcement from `expect-error` waits in `announcedError` for the next step, which
 * must then log it.
 */
#include "playtest/core/script.h"

#include "base/log/log.h"
#include "base/log/log_listener.h"

#include <optional>
#include <sstream>

#include <fmt/format.h>

namespace brackwold {

namespace {

std::int64_t expectedErrors = 0;

/// The text of an error that the next step is to log, as the game reports what a player's files did to it.
std::optional<std::string> announcedError;

void ExpectError(Harness&, CommandLine& words) {
    announcedError = words.TakeRest("TEXT");
}

void RunLine(Harness& game, CommandLine words) {
    if (words.IsEmpty())
        return;
    const ScriptStep* step = Registered<ScriptStep>::Find(words.Take("STEP"));
    if (!step)
        throw UsageError("there is no such step; see --help");
    // Taken before the step runs, so it holds for one step only, and an `expect-error` that runs
    // now can leave a new one. Blank lines return earlier and keep it waiting.
    const std::optional<std::string> announced = std::exchange(announcedError, std::nullopt);
    const std::int64_t errorsBefore = LoggedErrorCount();
    std::int64_t expected = 0;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error && announced && line.find(*announced) != std::string_view::npos)
            ++expected;
    });
    step->Run(game, words);
    words.RequireEnd();
    expectedErrors += expected;
    if (announced && expected == 0)
        throw PlaytestFailure(fmt::format("the game logged no error with '{}'", *announced));
    // Only matching errors are forgiven. If the count goes from 5 to 7 and one matched, 6 is not 5
    // and the step fails.
    if (LoggedErrorCount() - expected != errorsBefore)
        throw PlaytestFailure("the game logged an error");
}

const Registered<ScriptStep> ExpectErrorStep({"expect-error", "TEXT",
                                              "the next step must log an error that contains this, and may",
                                              ExpectError});

} // namespace

std::int64_t ExpectedErrorCount() {
    return expectedErrors;
}

void RunScript(Harness& game, std::string_view script, std::string_view file) {
    std::istringstream lines{std::string(script)};
    int number = 1;
    // Blank lines are counted too, so the number in a failure is the one an editor shows.
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            RunLine(game, CommandLine(line));
        } catch (const std::exception& error) {
            throw PlaytestFailure(fmt::format("{}:{}: {}: {}", file, number, line, error.what()));
        }
    }
}

} // namespace brackwold
