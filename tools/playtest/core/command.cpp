/*
 * Reads the options that the tool's commands share, runs the command named and turns the outcome
 * into an exit status. RunPlaytest notes the count of logged errors, runs Dispatch under a guard
 * and compares the count afterwards. Dispatch gathers the shared options, looks the command up in
 * the registry and hands it the remaining words. Launching a game is left to the command.
 */
#include "playtest/core/command.h"

#include "base/log/log.h"
#include "base/log/log_filter.h"
#include "engine/device/local_store.h"
#include "playtest/core/script.h"

#include <cstdlib>

#include <fmt/format.h>

namespace brackwold {

namespace {

/// Against a shared server the game's clock runs at ten times the wall clock's at most: a call's time-out of 15 s is
/// one and a half of the network's, and a script's minute six seconds.
constexpr float BackendGameSecondsPerWallSecond = 10;

// Works for any registered type with a Name, Arguments and Purpose. Name and arguments are joined
// first, so the padding to 44 columns covers both and the purposes line up.
template <typename Entry>
void PrintAll(std::string_view heading) {
    fmt::print("\n{}\n", heading);
    for (const Entry& entry : Registered<Entry>::All())
        fmt::print("  {:<44} {}\n", fmt::format("{} {}", entry.Name, entry.Arguments), entry.Purpose);
}

void Dispatch(CommandLine& arguments) {
    if (arguments.IsEmpty() || arguments.TakeFlag("--help")) {
        fmt::print(
            "Usage: playtest COMMAND [--seed N] [--data-dir DIR] [--real-start] [--log] [--mix FILE.wav]\n"
            "                        [--backend URL [--store-key FILE]] [--screen WxH] [--safe-area TOP,BOTTOM]\n");
        PrintAll<Command>("Commands:");
        PrintAll<ScriptStep>("Steps of a script:");
        return;
    }
    HarnessOptions options;
    options.Seed = arguments.TakeOption("--seed", options.Seed);
    options.DataPath = arguments.TakeOption("--data-dir");
    options.QuickStart = !arguments.TakeFlag("--real-start");
    options.MixFile = arguments.TakeOption("--mix");
    options.BackendUrl = arguments.TakeOption("--backend").value_or("");
    if (!options.BackendUrl.empty()) {
        options.GameSecondsPerWallSecond = BackendGameSecondsPerWallSecond;
        options.StartsAtTheWallClock = true;
    }
    if (const std::optional<std::string> keyFile = arguments.TakeOption("--store-key")) {
        // A key that cannot be used is reported as a mistake in the arguments; other exceptions
        // pass through.
        try {
            options.StoreSigningKey = LocalStore::ReadSigningKey(*keyFile);
        } catch (const std::invalid_argument& error) {
            throw UsageError(error.what());
        }
    }
    const std::optional<std::string> screen = arguments.TakeOption("--screen");
    const std::optional<std::string> safeArea = arguments.TakeOption("--safe-area");
    // Either option alone is enough: the missing one becomes the reference resolution or insets of
    // zero. With neither, the shape keeps its default.
    if (screen || safeArea)
        options.Shape =
            ScreenShape::Parse(screen.value_or(fmt::format("{}x{}", ReferenceResolution.X, ReferenceResolution.Y)),
                               safeArea.value_or("0,0"));
    if (!arguments.TakeFlag("--log"))
        SetLeastLevelPrinted(LogLevel::Warning);
    const std::string name = arguments.Take("COMMAND");
    const Command* command = Registered<Command>::Find(name);
    if (!command)
        throw UsageError(fmt::format("there is no command '{}'; see --help", name));
    command->Run(arguments, options);
}

} // namespace

int RunPlaytest(CommandLine arguments) {
    const std::int64_t errorsBefore = LoggedErrorCount();
    RunGuarded("playtest", [&] { Dispatch(arguments); });
    // Expected errors are subtracted: starting from 0, a run that logs 3 with 3 expected gives 0
    // and succeeds, while 4 logged gives 1 and fails.
    return LoggedErrorCount() - ExpectedErrorCount() == errorsBefore ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace brackwold
