#pragma once

#include "playtest/core/harness.h"

#include <optional>
#include <string>

namespace brackwold {

struct BotRunOptions {
    /// The folder for a picture of every sample.
    std::optional<std::string> Shots;
    /// Prints every sample.
    bool IsVerbose = false;
};

/// Lets the bot play the run that is under way and tap through its results. Prints one line of JSON about it.
/// True when it won.
bool PlayAndReportRun(Harness& game, const BotRunOptions& options = {});

} // namespace brackwold
