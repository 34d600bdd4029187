/*
 * Runs the registered content checks, or the one named, each in a game of its own, and prints a
 * verdict for each.
 */
#include "base/log/log.h"
#include "playtest/core/check.h"
#include "playtest/core/command.h"

#include <fmt/format.h>

namespace brackwold {
namespace {

void Run(CommandLine& arguments, const HarnessOptions& options) {
    const std::string only = arguments.TakeOr("");
    arguments.RequireEnd();
    // An unknown name is refused here, as the loop would otherwise skip every check and print
    // nothing.
    if (!only.empty() && !Registered<ContentCheck>::Find(only))
        throw UsageError(fmt::format("there is no check '{}'", only));
    for (const ContentCheck& check : Registered<ContentCheck>::All()) {
        if (!only.empty() && check.Name != only)
            continue;
        // The count runs on across checks, so the difference is what this one logged: 5 before and
        // 7 after print '2 wrong'. Errors from starting its game count too.
        const std::int64_t errorsBefore = LoggedErrorCount();
        RunGuarded(check.Name, [&] {
            Harness game(options);
            check.Run(game);
        });
        const std::int64_t errors = LoggedErrorCount() - errorsBefore;
        fmt::print("{}: {}\n", check.Name, errors == 0 ? "ok" : fmt::format("{} wrong", errors));
    }
}

const Registered<Command> Check({"check", "[NAME]", "loads all content and builds every template", Run});

} // namespace
} // namespace brackwold
