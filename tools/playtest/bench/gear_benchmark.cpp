/*
 * Fills a save with gear and jewels, then goes through the equipment, blacksmith, jewel and
 * loadout panels, timing their openings, scrolling, fusing and merging. A tally steps every
 * measured frame, and listens to the game meanwhile to count transactions, merges and saves. The
 * order matters: fusing needs the blacksmith open, and the merge animation must be closed before
 * the next button is tapped. At the end all times are divided by the cost of the bare crowd scene,
 * so that figures from different machines can be compared.
 */
#include "base/random/i_random.h"
#include "base/random/random.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/render_system.h"
#include "game/economy/i_transaction_processor.h"
#include "game/meta/equipment/blacksmith/equipment_fuse_model.h"
#include "game/meta/equipment/blacksmith/i_merge_animation_panel_presenter.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/jewels/merge/i_jewel_merge_model.h"
#include "game/persistence/i_savegame_service.h"
#include "playtest/bench/benchmark.h"
#include "playtest/bench/crowd_scene.h"
#include "playtest/core/script.h"

#include <ctime>

namespace brackwold {
namespace {

constexpr int DefaultItems = 500;
constexpr int DefaultJewels = 2000;
/// Frames after the tap that opens a panel, of which the slowest is its first opening.
constexpr int OpeningFrames = 30;
// Two full rounds of the list, at 120 frames each.
constexpr int ScrollFrames = 240;
constexpr int Fuses = 12;
/// Frames between fuses, in which the merge plays and the grid is laid out again.
constexpr int FuseEvery = 30;

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Counts what the game does while the timed frames run: transactions, merges and saves.
class Tally {
public:
    // The subscriptions hold this object's address, so it must stay where it was made for as long
    // as they last.
    explicit Tally(Harness& game) : _render(game.Resolve<RenderSystem>()), _game(game) {
        game.Resolve<ITransactionProcessor>()
            .OnTransactionCompleted()
            .Subscribe([this](const TransactionData& done) {
                if (done.Source == TransactionSource::JewelMerge) {
                    ++JewelTransactions;
                    // One transaction can pay out several jewels, so merges are counted by the
                    // size of the payout and transactions on their own.
                    JewelMerges += static_cast<int>(done.Payout.size());
                } else if (done.Source == TransactionSource::EquipmentFuseRefund) {
                    ++FuseTransactions;
                }
            })
            .AddTo(_lifetime);
        // Counts into the present frame only; Frame starts it again from 0.
        game.Resolve<ISavegameService>().OnBeforeSave().Subscribe([this] { ++_saves; }).AddTo(_lifetime);
    }

    /// The processor time of one frame, up to the finished draw list. All but the openings' frames make the whole
    /// run's percentiles.
    double Frame(bool opening = false) {
        // Also drops saves made between timed frames, such as those during a script, so they are
        // not blamed on the next one.
        _saves = 0;
        const double start = ThreadMilliseconds();
        _game.Step();
        _render.BuildFrame();
        const double cost = ThreadMilliseconds() - start;
        MostSavesInAFrame = std::max(MostSavesInAFrame, _saves);
        // The opening frames are reported by panel, and would otherwise distort the percentiles of
        // the steady run.
        if (!opening)
            _steady.push_back(cost);
        return cost;
    }

    FrameCost Steady() const {
        // Sorts a copy, so the costs stay in the order they were taken and more can be added.
        std::vector<double> costs = _steady;
        std::ranges::sort(costs);
        if (costs.empty())
            return {};
        // Of 1000 costs these are places 500 and 990.
        return {costs[costs.size() / 2], costs[costs.size() * 99 / 100]};
    }

    int JewelTransactions = 0;
    int JewelMerges = 0;
    int FuseTransactions = 0;
    int MostSavesInAFrame = 0;

private:
    RenderSystem& _render;
    Harness& _game;
    Disposer _lifetime;
    int _saves = 0;
    std::vector<double> _steady;
};

/// A panel's first opening, and the frames that followed it.
struct Opening {
    std::string Name;
    double FirstMs = 0;
    double P99 = 0;
};

/// Taps the button that opens a panel and keeps its slowest frame, then scrolls the list for a while.
Opening Open(Harness& game, Tally& tally, std::string_view button, std::string_view list) {
    Opening opening{std::string(button)};
    // The tap lies outside the timing; its effects show in the frames that follow.
    game.TapAt(game.Reach(button));
    for (int frame = 0; frame < OpeningFrames; ++frame)
        opening.FirstMs = std::max(opening.FirstMs, tally.Frame(true));
    // Looked up only after the opening frames, when the panel has had time to build its list. If
    // there is no such node, or it does not scroll, the frames are timed all the same, with the
    // list at rest.
    Node* found = list.empty() ? nullptr : game.Find(list);
    ScrollView* scroll = found ? found->Get<ScrollView>() : nullptr;
    int frame = 0;
    // Each frame is timed twice: here for this panel's own percentile, and inside the tally for
    // that of the whole run.
    opening.P99 = TimeFrames(ScrollFrames, [&] {
                      if (scroll) {
                          const float phase = static_cast<float>(frame++ % 120) / 60;
                          // Starts at 1, reaches 0 at frame 60 and is back at 1 by frame 120.
                          scroll->SetNormalizedPosition(phase < 1 ? 1 - phase : phase - 1);
                      }
                      tally.Frame();
                  }).P99;
    return opening;
}

/// Items of every slot and rarity below the top, three copies at a time so that many triples can be fused, and a
/// mythic item worn in each slot so that every socket is open.
void GiveGear(Harness& game, int items, int jewels) {
    RunScript(game, "chapter 24");
    for (int slot = 0; slot < 6; ++slot)
        RunScript(game, fmt::format("give Equipment/{0}/Mythic \n wear {0} Mythic", slot));
    auto& equipment = game.Resolve<IEquipmentModel>();
    auto& random = game.Resolve<IRandom>();
    const auto& kinds = game.Resolve<const EquipmentConfig>().Items;
    for (int given = 0; given < items; given += 3) {
        const int id = kinds[static_cast<std::size_t>(random.Next(0, static_cast<int>(kinds.size())))].Id;
        const auto rarity = static_cast<EquipmentRarity>(random.Next(0, static_cast<int>(EquipmentRarity::Mythic)));
        // The second condition stops at the number asked for: 500 items are 166 triples and then
        // two copies.
        for (int copy = 0; copy < 3 && given + copy < items; ++copy)
            equipment.AddItem(id, rarity);
    }
    IJewelsModel& model = game.Resolve<IJewelsModel>();
    // A fixed seed, so that the jewels do not depend on how often the game's own generator has
    // been used.
    Random dice(7);
    const auto& types = EnumValues<JewelType>();
    for (int each = 0; each < jewels; ++each)
        model.AddJewel(types[static_cast<std::size_t>(dice.Next(0, static_cast<int>(types.size())))], dice.Next(1, 6));
    // Lets the game take in the gifts before the tally exists, so their cost is not measured.
    game.Step(2);
}

/// Picks the first whole triple that the fuse tab offers.
bool ChooseTriple(EquipmentFuseModel& fuse) {
    // Starts from an empty choice, so that nothing picked earlier ends up in the new triple.
    fuse.RemoveAll();
    const auto ordered = fuse.OrderedInventory();
    // Written as a sum, so that fewer than three items end the loop at once and do not wrap below
    // zero.
    for (std::size_t first = 0; first + 2 < ordered.size(); ++first) {
        const IEquipmentItemModel& item = *ordered[first].second;
        const IEquipmentItemModel& third = *ordered[first + 2].second;
        // Only the first and third are compared. This relies on the inventory's order putting
        // equal items side by side, so that the one between them is equal too.
        if (third.EquipmentId() == item.EquipmentId() && third.Rarity() == item.Rarity()) {
            for (std::size_t each = first; each < first + 3; ++each)
                fuse.AddItem(ordered[each].second);
            return true;
        }
    }
    return false;
}

struct Merging {
    int Fused = 0;
    std::size_t AutoMerged = 0;
    double P99 = 0;
};

/// On the open blacksmith: a fuse with its animation now and then, and then one auto-merge.
Merging Fuse(Harness& game, Tally& tally) {
    auto& fuse = game.Resolve<EquipmentFuseModel>();
    auto& animation = game.Resolve<IMergeAnimationPanelPresenter>();
    Merging merging;
    int frame = 0;
    // 12 fuses at 30 frames each and 30 more frames make 390. Fuses fall on frames 0, 30 and so on
    // up to 330, and the auto-merge on frame 360.
    merging.P99 = TimeFrames(Fuses * FuseEvery + OpeningFrames, [&] {
                      const int now = frame++;
                      if (now < Fuses * FuseEvery && now % FuseEvery == 0) {
                          // With no triple left the frame still runs and is timed, and the count
                          // of fuses stays lower than planned.
                          if (ChooseTriple(fuse)) {
                              // Runs before the tally starts its clock, so the direct cost of a
                              // fuse shows in this percentile but not in that of the whole run.
                              animation.ShowMergeAnimation(fuse.Fuse());
                              ++merging.Fused;
                          }
                      } else if (now == Fuses * FuseEvery) {
                          merging.AutoMerged = fuse.AutoMerge().size();
                      }
                      tally.Frame();
                  }).P99;
    return merging;
}

struct BulkMerge {
    int Frames = 0;
    double SlowestMs = 0;
    double P99 = 0;
};

BulkMerge MergeAllJewels(Harness& game, Tally& tally) {
    const JewelerBulkMergeRequestData all{JewelerBulkMergeRequestType::MergeAll, JewelType::Health, {}, {}};
    // Work done within this call itself is not timed; the frames below measure what the task does
    // as the game steps. The grades are the ones that GiveGear hands out.
    Task<ItemList> merging = game.Resolve<IJewelMergeModel>().BulkMerge(all, {1, 2, 3, 4, 5});
    BulkMerge bulk;
    std::vector<double> costs;
    // The limit ends the run even if the task never completes.
    while (!merging.IsCompleted() && bulk.Frames < 10000) {
        costs.push_back(tally.Frame());
        bulk.SlowestMs = std::max(bulk.SlowestMs, costs.back());
        ++bulk.Frames;
    }
    std::ranges::sort(costs);
    // If the task was complete at once, no frame was timed and the results stay 0.
    if (!costs.empty())
        bulk.P99 = costs[costs.size() * 99 / 100];
    return bulk;
}

void RunGear(CommandLine& arguments, const HarnessOptions& options) {
    const int items = arguments.TakeOption("--items", DefaultItems);
    const int jewels = arguments.TakeOption("--jewels", DefaultJewels);
    // Refuses leftover arguments before the costly setup begins.
    arguments.RequireEnd();

    Harness game(options);
    GiveGear(game, items, jewels);
    // Made after the gifts, so that their transactions and saves are not counted.
    Tally tally(game);
    std::vector<Opening> panels;
    panels.push_back(Open(game, tally, "equipmentButton", "scroll"));
    panels.push_back(Open(game, tally, "blacksmithButton", "scroll"));
    // Works on the blacksmith panel, which the line above has left open.
    const Merging merging = Fuse(game, tally);
    // The back button first ends the last merge's animation, then closes it.
    RunScript(game, "key back \n wait 0.5 \n key back \n wait 1");
    panels.push_back(Open(game, tally, "jewelButton", "grpEquippedSlots"));
    RunScript(game, "tap orderByButton");
    // This list belongs to a panel that is already open, so it has no opening time: the 0 cannot
    // become the worst opening.
    panels.push_back({"jewelInventory", 0, TimeFrames(ScrollFrames, [&, frame = 0]() mutable {
                                               // Looked up anew in each frame, so no pointer is
                                               // kept across steps that may rebuild the list.
                                               if (Node* list = game.Find("scrollRect")) {
                                                   const float phase = static_cast<float>(frame++ % 120) / 60;
                                                   list->Get<ScrollView>()->SetNormalizedPosition(
                                                       phase < 1 ? 1 - phase : phase - 1);
                                               }
                                               tally.Frame();
                                           }).P99});
    panels.push_back(Open(game, tally, "jewelerButton", "scrollRect"));
    // Needs the jewels to be still unmerged, so it comes after the frames that scroll through
    // them.
    const BulkMerge bulk = MergeAllJewels(game, tally);
    panels.push_back(Open(game, tally, "loadOutButton", "scrollRect"));

    // Measured once, after the game's frames, and used as the divisor for every time below: 6 ms
    // over a floor of 0.5 ms is reported as 12.
    const double floor = MeasureCrowdFloor().Milliseconds;
    double worstOpening = 0;
    std::string each;
    for (const Opening& panel : panels) {
        worstOpening = std::max(worstOpening, panel.FirstMs);
        // Each piece ends in a comma and a space, as further members follow it in the line below.
        each += fmt::format(R"("{}_open_x_floor": {:.1f}, "{}_p99_x_floor": {:.1f}, )", panel.Name,
                            panel.FirstMs / floor, panel.Name, panel.P99 / floor);
    }
    const FrameCost steady = tally.Steady();
    fmt::print(R"({{"floor_ms": {:.3f}, "items": {}, "jewels": {}, "open_x_floor": {:.1f}, "median_x_floor": {:.2f}, )"
               R"("p99_x_floor": {:.1f}, {}"fuse_p99_x_floor": {:.1f}, "fused": {}, "auto_merged": {}, )"
               R"("fuse_transactions": {}, "bulk_merges": {}, "bulk_transactions": {}, "bulk_frames": {}, )"
               R"("bulk_p99_x_floor": {:.1f}, "bulk_slowest_x_floor": {:.1f}, "most_saves_in_a_frame": {}}})"
               "\n",
               floor, items, jewels, worstOpening / floor, steady.Median / floor, steady.P99 / floor, each,
               merging.P99 / floor, merging.Fused, merging.AutoMerged, tally.FuseTransactions, tally.JewelMerges,
               tally.JewelTransactions, bulk.Frames, bulk.P99 / floor, bulk.SlowestMs / floor, tally.MostSavesInAFrame);
}

const Registered<Benchmark> Gear({"gear", RunGear});

} // namespace
} // namespace brackwold
