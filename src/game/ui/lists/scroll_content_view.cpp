#include "game/ui/lists/scroll_content_view.h"

#include "game/ui/lists/optimized_scroll_item_definition.h"

namespace brackwold {

namespace {

constexpr int RowsAboveTarget = 2;

} // namespace

void ScrollContentView::Setup(const ScrollContentPayload& payload) {
    if (payload.ItemHeight <= 0 || payload.Spacing < 0)
        throw std::invalid_argument("Rows need a height, and cannot overlap");
    _rows = payload;
    UpdateCount(payload.Total);
}

void ScrollContentView::UpdateCount(int count) {
    _rows.Total = count;
    Content().SetHeight(static_cast<float>(count * Pitch()));
    if (Scrolled() > static_cast<float>(count * Pitch()))
        ScrollTo(0);
    CalculateVisibleItems();
}

void ScrollContentView::ScrollToIndex(int index) {
    ScrollTo(static_cast<float>((index - RowsAboveTarget) * Pitch()));
    CalculateVisibleItems();
}

void ScrollContentView::Place(Node& row, int index) const {
    PlaceRow(row, static_cast<float>(index * Pitch()), static_cast<float>(_rows.ItemHeight));
}

void ScrollContentView::CalculateVisibleItems() {
    const int first = std::clamp(static_cast<int>(Scrolled()) / Pitch(), 0, _rows.Total);
    const int capacity = static_cast<int>(std::ceil(Height() / static_cast<float>(_rows.ItemHeight))) + 1;
    _visible.Set({first, std::min(_rows.Total, first + capacity)});
}

} // namespace brackwold
