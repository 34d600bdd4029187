/*
 * Finds a benchmark by name and runs it, and gives benchmarks their shared way of timing frames
 * and printing the result.
 */
#include "playtest/bench/benchmark.h"

#include "engine/render/render_system.h"

#include <ctime>

#include <sys/resource.h>

namespace brackwold {
namespace {

double ThreadMilliseconds() {
    // Time spent asleep, or by other threads, is not counted.
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

long PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It is the peak of the whole process, so setting up the scene
    // counts too.
    return usage.ru_maxrss / 1024;
}

void Run(CommandLine& arguments, const HarnessOptions& options) {
    // Only the name is taken here; the benchmark itself must read or refuse the remaining
    // arguments.
    const std::string name = arguments.Take("NAME");
    const Benchmark* benchmark = Registered<Benchmark>::Find(name);
    if (!benchmark)
        throw UsageError(fmt::format("there is no benchmark '{}'", name));
    benchmark->Run(arguments, options);
}

const Registered<Command> Bench({"bench", "NAME", "times the frames of a busy scene, such as crowd", Run});

} // namespace

FrameCost TimeFrames(int count, const std::function<void()>& frame) {
    std::vector<double> costs(count);
    for (double& cost : costs) {
        const double start = ThreadMilliseconds();
        frame();
        cost = ThreadMilliseconds() - start;
    }
    std::ranges::sort(costs);
    // Of 600 sorted costs these are places 300 and 594. A count of 0 throws.
    return {costs.at(costs.size() / 2), costs.at(costs.size() * 99 / 100)};
}

void ReportFrames(Harness& game, int count, const std::function<std::string()>& describe) {
    RenderSystem& render = game.Resolve<RenderSystem>();
    std::size_t drawCalls = 0;
    const FrameCost cost = TimeFrames(count, [&] {
        game.Step();
        drawCalls = std::max(drawCalls, render.BuildFrame().Batches().size());
    });
    // The text from the callback follows a comma, so it must hold at least one member for the line
    // to be valid JSON.
    fmt::print("{{\"ms_median\": {:.3f}, \"ms_p99\": {:.3f}, \"draw_calls\": {}, \"rss_mb\": {}, {}}}\n", cost.Median,
               cost.P99, drawCalls, PeakResidentMegabytes(), describe());
}

} // namespace brackwold
