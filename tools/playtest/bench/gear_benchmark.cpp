#include "base/random/i_random.h"
#include "engine/canvas/scroll_view.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/meta/equipment/blacksmith/equipment_blacksmith_panel.h"
#include "game/meta/equipment/blacksmith/equipment_fuse_model.h"
#include "game/meta/equipment/blacksmith/i_merge_animation_panel_presenter.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/equipment/panels/equipment_panel.h"
#include "game/persistence/i_savegame_service.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/bench/benchmark.h"
#include "playtest/bench/crowd_scene.h"

#include <ctime>

namespace brackwold {
namespace {

constexpr int DefaultItems = 500;
constexpr int ScrollFrames = 240;
constexpr int Fuses = 12;
/// Frames between fuses, in which the merge plays and the grid reorders.
constexpr int FuseEvery = 30;
constexpr int AfterMergeFrames = 60;

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Items of every slot and rarity, with enough copies that many triples can be fused.
void GiveItems(Harness& game, int count) {
    auto& equipment = game.Resolve<IEquipmentModel>();
    auto& random = game.Resolve<IRandom>();
    const auto& items = game.Resolve<const EquipmentConfig>().Items;
    for (int given = 0; given < count; given += 3) {
        const int id = items[static_cast<std::size_t>(random.Next(0, static_cast<int>(items.size())))].Id;
        const auto rarity = static_cast<EquipmentRarity>(random.Next(0, static_cast<int>(EquipmentRarity::Mythic)));
        for (int copy = 0; copy < 3 && given + copy < count; ++copy)
            equipment.AddItem(id, rarity);
    }
    game.Resolve<ICurrenciesPersistence>().AddCurrency(1'000'000, CurrencyType::Gems, true);
}

/// The cost of the frame in which a panel is first asked for, which builds its view; then it finishes opening.
template <class View>
double OpenFirstTime(Harness& game) {
    auto& panels = game.Resolve<IPanelManagementService>();
    const double start = ThreadMilliseconds();
    panels.Open<View>();
    game.Step();
    const double cost = ThreadMilliseconds() - start;
    game.Wait(1);
    return cost;
}

/// Picks the first whole triple that the fuse tab offers.
bool ChooseTriple(EquipmentFuseModel& fuse) {
    fuse.RemoveAll();
    const auto ordered = fuse.OrderedInventory();
    for (std::size_t first = 0; first + 2 < ordered.size(); ++first) {
        const IEquipmentItemModel& item = *ordered[first].second;
        const IEquipmentItemModel& third = *ordered[first + 2].second;
        if (third.EquipmentId() == item.EquipmentId() && third.Rarity() == item.Rarity()) {
            for (std::size_t each = first; each < first + 3; ++each)
                fuse.AddItem(ordered[each].second);
            return true;
        }
    }
    return false;
}

void RunGear(CommandLine& arguments, const HarnessOptions& options) {
    const int itemCount = arguments.TakeOption("--items", DefaultItems);
    arguments.RequireEnd();

    Harness game(options);
    GiveItems(game, itemCount);
    game.Step(2);
    int transactions = 0;
    const SerialDisposable counting(game.Resolve<ITransactionProcessor>().OnTransactionCompleted().Subscribe(
        [&](const TransactionData&) { ++transactions; }));
    int savesThisFrame = 0;
    int mostSavesInAFrame = 0;
    const SerialDisposable saves(game.Resolve<ISavegameService>().OnBeforeSave().Subscribe(
        [&] { mostSavesInAFrame = std::max(mostSavesInAFrame, ++savesThisFrame); }));

    auto& panels = game.Resolve<IPanelManagementService>();
    const double openEquipment = OpenFirstTime<EquipmentPanelView>(game);
    panels.CloseAllPanels();
    game.Wait(1);
    const double openBlacksmith = OpenFirstTime<EquipmentBlackSmithPanelView>(game);
    auto& fuse = game.Resolve<EquipmentFuseModel>();
    auto& animation = game.Resolve<IMergeAnimationPanelPresenter>();
    auto& scroll = *game.Find("scroll")->Get<ScrollView>();

    // Each timed frame first does its deed: scrolling the grid, then a fuse now and then, then one auto-merge.
    int frame = 0;
    int fused = 0;
    std::size_t merged = 0;
    const SerialDisposable deeds(game.OnFrame().Subscribe([&] {
        savesThisFrame = 0;
        const int now = frame++;
        if (now < ScrollFrames) {
            const float phase = static_cast<float>(now % 120) / 60;
            scroll.SetNormalizedPosition(phase < 1 ? 1 - phase : phase - 1);
        } else if (now < ScrollFrames + Fuses * FuseEvery && (now - ScrollFrames) % FuseEvery == 0) {
            panels.CloseAllPanels();
            panels.Open<EquipmentBlackSmithPanelView>();
            if (ChooseTriple(fuse)) {
                animation.ShowMergeAnimation(fuse.Fuse());
                ++fused;
            }
        } else if (now == ScrollFrames + Fuses * FuseEvery) {
            panels.CloseAllPanels();
            merged = fuse.AutoMerge().size();
        }
    }));
    const int before = transactions;
    ReportFrames(game, ScrollFrames + Fuses * FuseEvery + AfterMergeFrames, [&] {
        const CrowdFloor floor = MeasureCrowdFloor();
        return fmt::format(R"("items": {}, "open_equipment_ms": {:.3f}, "open_blacksmith_ms": {:.3f}, "fused": {}, )"
                           R"("auto_merged": {}, "transactions": {}, "most_saves_in_a_frame": {}, "floor_ms": {:.3f})",
                           itemCount, openEquipment, openBlacksmith, fused, merged, transactions - before,
                           mostSavesInAFrame, floor.Milliseconds);
    });
}

const Registered<Benchmark> Gear({"gear", RunGear});

} // namespace
} // namespace brackwold
