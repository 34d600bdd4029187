/*
 * Turns real time into engine frames: each pass reads the window's events, runs one frame, draws
 * it and sleeps for what is left of the shortest frame allowed. Events come first, so a frame
 * already sees the input that arrived before it. Once the loop ends, the texture figures go to the
 * log.
 */
#include "engine/device/main_loop.h"

#include "base/log/log.h"
#include "engine/application.h"
#include "engine/device/window.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"

#include <chrono>
#include <thread>

namespace brackwold {

namespace {

using namespace std::chrono_literals;

/// The display normally sets the pace. These spare the battery where it does not, and while nobody is playing.
constexpr auto ShortestFrame = 4ms;
constexpr auto ShortestBackgroundFrame = 50ms;
/// Sleeps run late, which must not cost the display's next refresh.
constexpr auto SleepMargin = 1ms;

double Mebibytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

// Losing focus wins over any target rate. A target of 60 gives 1000000 / 60 = 16666 µs, less the
// margin 15666; a target of zero or below gives the 4 ms floor.
std::chrono::microseconds ShortestFrameOf(const Application& application) {
    if (!application.HasFocus())
        return ShortestBackgroundFrame;
    const int rate = application.TargetFrameRate();
    return rate > 0 ? std::chrono::microseconds(1s) / rate - SleepMargin : ShortestFrame;
}

} // namespace

void RunMainLoop(Engine& engine, Window& window, const std::function<void()>& beforeFrame) {
    auto& application = engine.Services().Resolve<Application>();
    auto& input = engine.Services().Resolve<Input>();
    auto& screen = engine.Services().Resolve<Screen>();
    auto& rendering = engine.Services().Resolve<RenderSystem>();

    auto previousStart = std::chrono::steady_clock::now();
    while (!window.IsCloseRequested() && !application.IsQuitRequested()) {
        const auto start = std::chrono::steady_clock::now();
        window.ReadEvents(input, screen);
        application.SetFocus(window.IsInForeground());
        if (beforeFrame)
            RunGuarded("Taking what came from outside", beforeFrame);
        // The exchange yields the last pass's start while storing this one's, so the step spans
        // the whole last pass, sleep included. The first step is close to zero.
        engine.RunFrame(std::chrono::duration<float>(start - std::exchange(previousStart, start)).count());
        window.KeepScreenAwake(application.KeepsScreenAwake());
        if (!window.IsMinimised())
            RunGuarded("Drawing", [&] { window.Present(rendering.BuildFrame()); });
        // Counted from the start of the pass, so a frame that has already used up its time does
        // not sleep at all.
        std::this_thread::sleep_until(start + ShortestFrameOf(application));
    }
    const TextureStats& textures = window.Textures();
    LogInfo("Textures: {:.1f} MiB in use at the most, within a budget of {:.1f} MiB, {:.1f} MiB of them in one frame; "
            "{} uploads, {} of them again after a release",
            Mebibytes(textures.PeakBytes), Mebibytes(textures.BudgetBytes), Mebibytes(textures.PeakFrameBytes),
            textures.Uploads, textures.Reuploads);
}

} // namespace brackwold
