/*
 * Times the game's main screen, then the adventure panel with the map that has the most rows, and
 * prints both as one line of JSON. The map must be in place before the main screen is measured and
 * the panel opened. Both measurements use the same loop, so their ratio shows what the scrolling
 * panel costs against the main screen on the same machine.
 */
#include "engine/canvas/scroll_view.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"
#include "game/meta/chapters/chapter_config.h"
#include "game/modes/adventure/adventure_schedule.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/adventure/map/adventure_map_tile_view.h"
#include "game/modes/adventure/panels/adventure_panel.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/bench/benchmark.h"
#include "playtest/core/script.h"

#include <chrono>

namespace brackwold {

namespace {

constexpr int TimedFrames = 600;
constexpr float WarmUpSeconds = 2;

// The hook runs inside the timed body and before the step, so a new scroll position takes effect
// in the very frame that is measured, and its cost counts too.
FrameCost Measure(Harness& game, const std::function<void(int)>& beforeFrame = {}) {
    RenderSystem& render = game.Resolve<RenderSystem>();
    int frame = 0;
    return TimeFrames(TimedFrames, [&] {
        if (beforeFrame)
            beforeFrame(frame++);
        game.Step();
        render.BuildFrame();
    });
}

/// The main screen, then the adventure panel on the largest map: its opening, and frames of scrolling it end to end.
void RunAdventure(CommandLine& arguments, const HarnessOptions& options) {
    arguments.RequireEnd();
    Harness game(options);
    RunScript(game, "chapter 16");
    auto& persistence = game.Resolve<IAdventurePersistence>();
    persistence.SetAdventureInfoSeen(DateTimeOffset::UnixEpoch());
    const auto& config = game.Resolve<const AdventureModeConfig>();
    std::string largest;
    std::size_t rows = 0;
    for (const auto& [name, recipe] : config.Maps) {
        // Size means rows, not tiles. Of maps with equally many rows, the first one met is kept.
        if (recipe.Rows.size() > rows) {
            rows = recipe.Rows.size();
            largest = name;
        }
    }
    auto map = std::make_shared<const IAdventureConfig>(
        AdventureSchedule::BuildMap(largest, config, game.Resolve<ChapterConfig>()));
    int tiles = 0;
    for (const AdventureRowSettings& row : map->TileRows())
        for (const AdventureTileSettings& tile : row.Tiles)
            tiles += tile.TileType == AdventureTileType::Invisible ? 0 : 1;
    game.Resolve<AdventureSchedule>().OverrideAdventureConfig(persistence.AdventureId().Value(), map);
    // The value stays the same, so the notification is forced to make subscribers run again now
    // that the map has been replaced.
    persistence.AdventureState().SetAndForceNotify(persistence.AdventureState().Value());
    game.Wait(WarmUpSeconds);
    const FrameCost main = Measure(game);

    // The opening is taken by the wall clock and includes one step of the game, unlike the frame
    // costs, which are processor time.
    const auto started = std::chrono::steady_clock::now();
    game.Resolve<IPanelManagementService>().Open<AdventurePanelView>();
    game.Step();
    const double openMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // Lets the work that follows the opening settle, so that it stays out of the scrolling
    // figures.
    game.Wait(WarmUpSeconds);
    AdventurePanelView& view = game.Resolve<AdventurePanelView>();
    const int views = static_cast<int>(view.Tiles->Children().size());
    ScrollView& scroll = *view.MapScroll;
    const FrameCost scrolling = Measure(game, [&scroll](int frame) {
        // Up the map and back down, a screen's height every half second.
        const float phase = static_cast<float>(frame % 240) / 240.0f;
        // Frame 60 is at 0.5, frame 120 at 1 and frame 180 at 0.5 again. The 600 timed frames make
        // two and a half such rounds.
        scroll.SetNormalizedPosition(phase < 0.5f ? phase * 2 : 2 - phase * 2);
    });
    fmt::print("{{\"ms_median\": {:.3f}, \"ms_p99\": {:.3f}, \"main_ms_median\": {:.3f}, \"open_ms\": {:.3f}, "
               "\"map\": \"{}\", \"rows\": {}, \"tiles\": {}, \"views\": {}, \"scroll_ratio\": {:.3f}}}\n",
               scrolling.Median, scrolling.P99, main.Median, openMs, largest, rows, tiles, views,
               scrolling.Median / main.Median);
}

const Registered<Benchmark> Adventure({"adventure", RunAdventure});

} // namespace

} // namespace brackwold
