/*
 * Measures what a large jewel collection costs in the jewel screens and in a bulk merge.
 * BenchJewels equips the hero, fills the inventory, then opens the screens one after another
 * through their buttons, so each step relies on the screen the last one left. The merge runs last
 * because it uses up the inventory that the screens are timed with. Times are reported as
 * multiples of a floor measured in the same process.
 */
#include "playtest/bench/jewels_benchmark.h"

#include "base/random/random.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/render_system.h"
#include "game/economy/i_transaction_processor.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/jewels/merge/i_jewel_merge_model.h"
#include "game/persistence/i_savegame_service.h"
#include "playtest/bench/benchmark.h"
#include "playtest/bench/crowd_scene.h"
#include "playtest/core/script.h"

#include <ctime>

namespace brackwold {
namespace {

constexpr int Jewels = 2000;
constexpr int ScrolledFrames = 300;

// Processor time of the calling thread, so waiting and other threads' work do not count. Only
// differences between two readings mean anything: 2 s and 500,000 ns read as 2000.5.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The processor time of one frame that draws.
double Frame(Harness& game) {
    const double start = ThreadMilliseconds();
    game.Step();
    game.Resolve<RenderSystem>().BuildFrame();
    return ThreadMilliseconds() - start;
}

struct Opening {
    // The slowest of the frames stepped after the tap, not the first one or their sum.
    double FirstMs = 0;
    double P99 = 0;
};

/// Taps a button that opens a screen and times the frames until it has opened, then scrolls its list.
Opening Open(Harness& game, std::string_view button, std::string_view list) {
    // The button is located before the tap, which keeps that work out of the timed frames.
    const Vec2 at = game.Reach(button);
    Opening opening;
    game.TapAt(at);
    for (int frame = 0; frame < 30; ++frame)
        opening.FirstMs = std::max(opening.FirstMs, Frame(game));
    // A missing list, or one without a scroll view, leaves this null; the frames below are then
    // still timed, but nothing scrolls.
    auto* scroll = game.Find(list) ? game.Find(list)->Get<ScrollView>() : nullptr;
    int frame = 0;
    opening.P99 = TimeFrames(ScrolledFrames, [&] {
                      // The offset climbs by 40 a frame from 0 to 3960, then jumps back to 0, so
                      // 300 frames make three passes.
                      if (scroll)
                          scroll->ScrollTo(static_cast<float>(frame++ % 100) * 40);
                      game.Step();
                      game.Resolve<RenderSystem>().BuildFrame();
                  }).P99;
    return opening;
}

} // namespace

std::string BenchJewels(Harness& game) {
    RunScript(game, "chapter 24");
    for (int slot = 0; slot < 6; ++slot)
        RunScript(game, fmt::format("give Equipment/{0}/Mythic \n wear {0} Mythic", slot));
    IJewelsModel& jewels = game.Resolve<IJewelsModel>();
    // The fixed seed gives the same jewels on each run. The upper bound of Next is exclusive, as
    // the type index needs, so levels run from 1 to 5.
    Random dice(7);
    const auto& types = EnumValues<JewelType>();
    for (int each = 0; each < Jewels; ++each)
        jewels.AddJewel(types[static_cast<std::size_t>(dice.Next(0, static_cast<int>(types.size())))], dice.Next(1, 6));
    game.Step(2);

    RunScript(game, "tap equipmentButton \n wait 1");
    const Opening sockets = Open(game, "jewelButton", "grpEquippedSlots");
    RunScript(game, "tap orderByButton");
    // This list is on the screen already open, so there is no opening to time and FirstMs stays 0,
    // which the report leaves out.
    const Opening inventory{0, TimeFrames(ScrolledFrames, [&] { Frame(game); }).P99};
    const Opening jeweler = Open(game, "jewelerButton", "scrollRect");
    const Opening loadOuts = Open(game, "loadOutButton", "scrollRect");

    int transactions = 0;
    int merges = 0;
    // Subscribed before the merge starts, so that transactions completed within the BulkMerge call
    // count too. One transaction with three payout items adds 1 to the transactions and 3 to the
    // merges.
    const SerialDisposable counting(
        game.Resolve<ITransactionProcessor>().OnTransactionCompleted().Subscribe([&](const TransactionData& done) {
            if (done.Source == TransactionSource::JewelMerge) {
                ++transactions;
                merges += static_cast<int>(done.Payout.size());
            }
        }));
    int saves = 0;
    int mostSavesAFrame = 0;
    const SerialDisposable saving(game.Resolve<ISavegameService>().OnBeforeSave().Subscribe([&] { ++saves; }));
    const JewelerBulkMergeRequestData all{JewelerBulkMergeRequestType::MergeAll, JewelType::Health, {}, {}};
    Task<ItemList> merging = game.Resolve<IJewelMergeModel>().BulkMerge(all, {1, 2, 3, 4, 5});
    int frames = 0;
    double slowest = 0;
    // The cap ends the loop if the merge does not complete; the figures then cover the frames that
    // ran.
    while (!merging.IsCompleted() && frames < 10000) {
        // Reset before each frame to give a count per frame: frames with 1, 0 and 2 saves report
        // 2. Saves made by the BulkMerge call itself are dropped by the first reset.
        saves = 0;
        slowest = std::max(slowest, Frame(game));
        mostSavesAFrame = std::max(mostSavesAFrame, saves);
        ++frames;
    }
    const double floor = MeasureCrowdFloor().Milliseconds;
    return fmt::format(
        R"("floor_ms": {:.3f}, "jewels": {}, "sockets_open_x_floor": {:.1f}, "sockets_p99_x_floor": {:.1f}, )"
        R"("inventory_p99_x_floor": {:.1f}, "jeweler_open_x_floor": {:.1f}, "jeweler_p99_x_floor": {:.1f}, )"
        R"("loadouts_open_x_floor": {:.1f}, "loadouts_p99_x_floor": {:.1f}, "bulk_merges": {}, )"
        R"("bulk_transactions": {}, "bulk_frames": {}, "bulk_slowest_frame_x_floor": {:.1f}, "most_saves_a_frame": {})",
        floor, jewels.Inventory().Count(), sockets.FirstMs / floor, sockets.P99 / floor, inventory.P99 / floor,
        jeweler.FirstMs / floor, jeweler.P99 / floor, loadOuts.FirstMs / floor, loadOuts.P99 / floor, merges,
        transactions, frames, slowest / floor, mostSavesAFrame);
}

namespace {

void RunJewels(CommandLine& arguments, const HarnessOptions& options) {
    arguments.RequireEnd();
    Harness game(options);
    fmt::print("{{{}}}\n", BenchJewels(game));
}

const Registered<Benchmark> JewelsBench({"jewels", RunJewels});

} // namespace

} // namespace brackwold
