#include "engine/canvas/scroll_view.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"
#include "game/online/inbox/panels/inbox_panels.h"
#include "playtest/bench/benchmark.h"
#include "playtest/core/script.h"

#include <algorithm>
#include <chrono>

namespace brackwold {

namespace {

constexpr int DefaultMessages = 200;
constexpr int TimedFrames = 600;
constexpr int OpeningFrames = 30;
/// Frames from one end of the list to the other.
constexpr int SweepFrames = 120;

FrameCost Measure(Harness& game, int frames, const std::function<void(int)>& beforeFrame = {}) {
    RenderSystem& render = game.Resolve<RenderSystem>();
    int frame = 0;
    return TimeFrames(frames, [&] {
        if (beforeFrame)
            beforeFrame(frame++);
        game.Step();
        render.BuildFrame();
    });
}

/// The main screen, then the inbox with that many personal messages, each with a gift and a time left: the slowest
/// frame of its opening, its frames while it stands open, and frames of scrolling it end to end and back.
void RunInbox(CommandLine& arguments, const HarnessOptions& options) {
    const int messages = arguments.TakeOption("--messages", DefaultMessages);
    arguments.RequireEnd();
    Harness game(options);
    std::string script = "chapter 10\nsigned-in\nwait 3\n";
    for (int index = 0; index < messages; ++index)
        script += fmt::format("inbox personal 24 {{\"type\":200,\"headline\":\"Gift {}\",\"message\":\"Thank you!\","
                              "\"sender\":{{\"name\":\"The team\"}},\"items\":[{{\"Id\":0,\"Amount\":500}}]}}\n",
                              index);
    script += "wait 3\n";
    RunScript(game, script);
    const FrameCost main = Measure(game, TimedFrames);

    // The tap steps the frames up to the panel's opening, the list's building among them.
    const auto started = std::chrono::steady_clock::now();
    game.Tap("inboxButton");
    const double tapMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    const FrameCost opening = Measure(game, OpeningFrames);
    game.Wait(2);
    const FrameCost open = Measure(game, TimedFrames);
    Node* found = game.Find("content");
    ScrollView* scroll = found ? found->GetInParent<ScrollView>() : nullptr;
    if (scroll == nullptr)
        throw PlaytestFailure("The inbox shows no list");
    const int rows = static_cast<int>(scroll->GetNode().GetAllInChildren<InboxMessagePreviewItemView>().size());
    const FrameCost scrolling = Measure(game, TimedFrames, [scroll](int frame) {
        const float phase = static_cast<float>(frame % (2 * SweepFrames)) / SweepFrames;
        scroll->SetNormalizedPosition(phase < 1 ? phase : 2 - phase);
    });
    fmt::print("{{\"ms_median\": {:.3f}, \"ms_p99\": {:.3f}, \"main_ms_median\": {:.3f}, \"tap_ms\": {:.3f}, "
               "\"open_ms_worst\": {:.3f}, "
               "\"open_ms_median\": {:.3f}, \"rows\": {}, \"open_ratio\": {:.3f}, \"scroll_ratio\": {:.3f}, "
               "\"scroll_p99_ratio\": {:.3f}}}\n",
               scrolling.Median, scrolling.P99, main.Median, tapMs, opening.P99, open.Median, rows,
               open.Median / main.Median, scrolling.Median / main.Median, scrolling.P99 / main.Median);
}

const Registered<Benchmark> Inbox({"inbox", RunInbox});

} // namespace

} // namespace brackwold
