#pragma once

#include "engine/device/command_line.h"
#include "playtest/core/harness.h"
#include "playtest/core/registry.h"

namespace brackwold {

/// A command of the tool. It fails by throwing or by logging an error.
struct Command {
    std::string_view Name;
    std::string_view Arguments;
    std::string_view Purpose;

    /// `options` holds `--seed` and `--data-dir`. Take the other arguments and call RequireEnd before any long work.
    void (*Run)(CommandLine& arguments, const HarnessOptions& options);
};

/// Runs the command that the arguments name, and gives the process's exit status.
int RunPlaytest(CommandLine arguments);

} // namespace brackwold
