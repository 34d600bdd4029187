#pragma once

#include "playtest/core/command.h"

#include <functional>

namespace brackwold {

/// A scene that `playtest bench NAME` times. Add one with `Registered<Benchmark>`.
struct Benchmark {
    std::string_view Name;
    void (*Run)(CommandLine& arguments, const HarnessOptions& options);
};

/// Milliseconds of this thread's processor time, so that a busy machine changes little.
struct FrameCost {
    double Median = 0;
    double P99 = 0;
};

FrameCost TimeFrames(int count, const std::function<void()>& frame);

/// Times the game's frames up to the finished draw list, and prints the result as one line of JSON.
/// `describe` gives further members, as in `"enters": 12`, once the frames have run.
void ReportFrames(Harness& game, int count, const std::function<std::string()>& describe);

} // namespace brackwold
