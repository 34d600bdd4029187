#include "base/log/log.h"
#include "engine/canvas/widget.h"
#include "engine/render/render_system.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/boss_event/ui/boss_event_leaderboard_panel.h"
#include "game/ui/lists/optimized_vertical_scroll_view.h"
#include "playtest/bench/benchmark.h"
#include "playtest/core/script.h"
#include "playtest/run/boss_event_board.h"

#include <algorithm>
#include <cmath>

namespace brackwold {
namespace {

constexpr int DefaultEntries = 100;
constexpr int SmallGroup = 10;
constexpr int TimedFrames = 600;
/// Frames from one end of the list to the other.
constexpr int SweepFrames = 120;
/// Each group is timed this often, the two in turn, and the quickest time of each counts: on a machine that others
/// share, a burst of their work then slows one round, not one group.
constexpr int Rounds = 3;

struct BoardCost {
    FrameCost Scrolling;
    /// Rows of the list that were ever made, and the rows that its height shows.
    int Built = 0;
    int Visible = 0;
    int Entries = 0;
};

/// The event's board of a group of that many players, the player's own one among made-up ones, scrolled from end to
/// end and back while the frames are timed.
BoardCost TimeBoard(const HarnessOptions& options, int entries) {
    Harness game(options);
    RunScript(game, "chapter 21 \n signed-in");
    OpenBossEventBoard(game, entries);

    BoardCost cost;
    IBossEventFeatureModel& feature = game.Resolve<IBossEventFeatureModel>();
    if (const BossEventLeaderboard& board = feature.GetLeaderboard(feature.CurrentId().Value()).Value())
        cost.Entries = static_cast<int>(board->size());
    Node* found = game.Find("list");
    auto* list = found ? found->Get<OptimizedVerticalScrollView>() : nullptr;
    if (list == nullptr) {
        LogError("The leaderboard panel shows no list");
        return cost;
    }
    const auto rowsShown = [list] {
        return static_cast<int>(list->GetNode().GetAllInChildren<BossEventLeaderboardEntry>().size());
    };
    const float pitch =
        Widget::Of(list->GetNode().GetAllInChildren<BossEventLeaderboardEntry>().front()->GetNode()).Height() +
        list->Spacing();
    cost.Visible = static_cast<int>(std::ceil(list->Height() / pitch));
    RenderSystem& render = game.Resolve<RenderSystem>();
    int frame = 0;
    // The list's rows come from a pool that makes one only when none is free, so the most that were shown at once
    // are all that were ever made.
    cost.Built = rowsShown();
    cost.Scrolling = TimeFrames(TimedFrames, [&] {
        const float phase = static_cast<float>(frame++ % (2 * SweepFrames)) / SweepFrames;
        list->SetNormalizedPosition(phase < 1 ? 1 - phase : phase - 1);
        game.Step();
        render.BuildFrame();
        cost.Built = std::max(cost.Built, rowsShown());
    });
    return cost;
}

void RunLeaderboard(CommandLine& arguments, const HarnessOptions& options) {
    const int entries = arguments.TakeOption("--entries", DefaultEntries);
    arguments.RequireEnd();
    const auto quickest = [](BoardCost& best, const BoardCost& timed) {
        if (best.Scrolling.Median == 0 || timed.Scrolling.Median < best.Scrolling.Median)
            best = timed;
    };
    BoardCost small, large;
    for (int round = 0; round < Rounds; ++round) {
        quickest(small, TimeBoard(options, SmallGroup));
        quickest(large, TimeBoard(options, entries));
    }
    fmt::print(
        "{{\"ms_median\": {:.3f}, \"ms_p99\": {:.3f}, \"entries\": {}, \"rows_built\": {}, \"rows_visible\": {}, "
        "\"small_entries\": {}, \"small_ms_median\": {:.3f}, \"small_rows_built\": {}, \"ratio\": {:.3f}, "
        "\"rows_ratio\": {:.3f}}}\n",
        large.Scrolling.Median, large.Scrolling.P99, large.Entries, large.Built, large.Visible, small.Entries,
        small.Scrolling.Median, small.Built, large.Scrolling.Median / small.Scrolling.Median,
        static_cast<double>(large.Built) / (large.Visible + 2));
}

const Registered<Benchmark> Leaderboard({"leaderboard", RunLeaderboard});

} // namespace
} // namespace brackwold
