#include "playtest/core/script.h"

#include "base/log/log.h"

#include <sstream>

#include <fmt/format.h>

namespace brackwold {

namespace {

void RunLine(Harness& game, CommandLine words) {
    if (words.IsEmpty())
        return;
    const ScriptStep* step = Registered<ScriptStep>::Find(words.Take("STEP"));
    if (!step)
        throw UsageError("there is no such step; see --help");
    const std::int64_t errorsBefore = LoggedErrorCount();
    step->Run(game, words);
    words.RequireEnd();
    if (LoggedErrorCount() != errorsBefore)
        throw PlaytestFailure("the game logged an error");
}

} // namespace

void RunScript(Harness& game, std::string_view script, std::string_view file) {
    std::istringstream lines{std::string(script)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            RunLine(game, CommandLine(line));
        } catch (const std::exception& error) {
            throw PlaytestFailure(fmt::format("{}:{}: {}: {}", file, number, line, error.what()));
        }
    }
}

} // namespace brackwold
