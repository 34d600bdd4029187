/*
 * Reads a script to its end from a file or standard input, then launches a game and plays the
 * script in it.
 */
#include "playtest/core/command.h"
#include "playtest/core/script.h"

#include <fstream>
#include <iterator>

namespace brackwold {
namespace {

void Run(CommandLine& arguments, const HarnessOptions& options) {
    const std::string file = arguments.Take("FILE");
    arguments.RequireEnd();
    std::ifstream stream(file == "-" ? "/dev/stdin" : file);
    if (!stream)
        throw UsageError("cannot read " + file);
    // Read before the harness exists, so an unreadable file is reported without a launch.
    const std::string script(std::istreambuf_iterator<char>(stream), {});
    Harness game(options);
    RunScript(game, script, file);
}

const Registered<Command> Script({"script", "FILE", "plays the steps in a file, or in standard input for -", Run});

} // namespace
} // namespace brackwold
