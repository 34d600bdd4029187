#pragma once

#include "engine/device/command_line.h"
#include "playtest/core/harness.h"
#include "playtest/core/registry.h"

namespace brackwold {

/// One kind of line in a script. It takes its own words, and fails by throwing.
struct ScriptStep {
    std::string_view Name;
    std::string_view Arguments;
    std::string_view Purpose;
    void (*Run)(Harness& game, CommandLine& words);
};

/// Errors that a script announced with `expect-error`, and that the game then logged. They fail no step or command.
std::int64_t ExpectedErrorCount();

/// Runs one step a line. Throws PlaytestFailure, with the file and the line, at the first step that fails or during
/// which the game logs an error.
void RunScript(Harness& game, std::string_view script, std::string_view file = "script");

} // namespace brackwold
