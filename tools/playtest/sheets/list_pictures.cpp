/*
 * Shows a list of ten thousand rows scrolled to its middle, and writes on the screen how many of
 * them hold a view. The rows are only definitions, each with a height and a function that fills a
 * view from the shared pool.
 */
#include "engine/canvas/image.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_bindings.h"
#include "engine/text/label.h"
#include "game/ui/format/formatter.h"
#include "game/ui/lists/optimized_vertical_scroll_view.h"
#include "playtest/core/gallery.h"

namespace brackwold {

namespace {

constexpr int RowCount = 10'000;
constexpr int ShownRow = 5'000;

/// Every seventh row is a tall one, to show rows of more than one height.
void ShowLongList(Harness& game) {
    Container& scope = game.InnermostScope();
    Node& screen = InstantiateTemplate(scope, "ui/samples/long_list");
    auto& list = *screen.GetInChildren<OptimizedVerticalScrollView>();
    IViewPool<Image>& pool = InstantiateViewPool<Image>(scope, "ui/samples/long_list_row");
    const float height = MeasureRow(pool);
    std::vector<OptimizedVerticalScrollView::Item> rows;
    for (int index = 0; index < RowCount; ++index) {
        // Runs after the loop has moved on, so it keeps its own copy of the index. It sets both
        // labels each time, so a view used before keeps no old text.
        const auto fill = [index](Image& row, IDisposer&) {
            row.GetNode().Find("title")->Require<Label>().SetText("Row " + Formatter::Amount(index + 1));
            row.GetNode().Find("detail")->Require<Label>().SetText(
                index % 7 == 0 ? "A tall row, with a second line of text that wraps below the first one." : "Short");
        };
        // Indices 0, 7, 14 and so on get 50 more than the measured height. The test must match the
        // one in the fill function, or the long text lands in a low row.
        rows.push_back(std::make_shared<OptimizedScrollItemDefinition<Image>>(list.Lifetime(), pool, fill,
                                                                              index % 7 == 0 ? height + 50 : height));
    }
    list.SetItems(rows);
    list.ScrollToItemAtIndex(ShownRow);
    game.Wait(0.2f);
    // Only active images with a "title" below them count, which leaves out other images and
    // inactive rows.
    const auto held = std::ranges::count_if(list.GetNode().GetAllInChildren<Image>(), [](const Image* image) {
        return image->GetNode().Find("title") && image->IsActive();
    });
    screen.Find("dialog/held")
        ->Require<Label>()
        .SetText(fmt::format("{} of {} rows hold a view", held, Formatter::Amount(RowCount)));
}

void AddLists(Gallery& gallery) {
    gallery.AddScreen("samples/long_list", ShowLongList);
}

const Registered<GallerySection> Lists({"lists", AddLists});

} // namespace

} // namespace brackwold
