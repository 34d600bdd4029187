/*
 * Plays one run with the bot: the options are taken first, then a game is started on the run, its
 * hero strengthened, and the run played and reported.
 */
#include "engine/device/command_line.h"
#include "playtest/core/command.h"
#include "playtest/run/bot_run.h"
#include "playtest/run/runs.h"

namespace brackwold {
namespace {

void PlayRun(CommandLine& arguments, const HarnessOptions& options) {
    const RunOptions run = TakeRunOptions(arguments);
    const float strength = arguments.TakeOption("--strength", 1.0f);
    const BotRunOptions report{arguments.TakeOption("--shots"), arguments.TakeFlag("--verbose")};
    // Comes after the last option is taken, so that leftover arguments are noticed before a game
    // starts.
    arguments.RequireEnd();

    Harness game(options);
    StartRun(game, run);
    StrengthenHero(game, strength);
    PlayAndReportRun(game, report);
}

const Registered<Command>
    BotCommand({"bot", "--chapter N [--hero NAME] [--hard] [--wave N] [--strength X] [--shots DIR] [--verbose]",
                "plays a run through the joystick and the panels", PlayRun});

} // namespace

} // namespace brackwold
