/*
 * Keeps the top of each row in _tops, with one more entry for the end, and works out from it which
 * rows are in sight. UpdateCount must rebuild the table before Place or ScrollToIndex reads it;
 * the range set in _visible is what ScrollContentController follows.
 */
#include "game/ui/lists/scroll_content_view.h"

#include "game/ui/lists/optimized_scroll_item_definition.h"

#include <algorithm>
#include <span>

namespace brackwold {

namespace {

// Scrolling to row 5 puts row 3 at the top; rows 0 and 1 stop at the start.
constexpr int RowsAboveTarget = 2;

} // namespace

void ScrollContentView::Setup(const ScrollContentPayload& payload) {
    if (payload.ItemHeight <= 0 || payload.Spacing < 0 || payload.Margin < 0)
        throw std::invalid_argument("Rows need a height, and cannot overlap");
    _rows = payload;
    UpdateCount(payload.Total);
}

void ScrollContentView::UpdateCount(int count) {
    _rows.Total = count;
    _tops.resize(static_cast<std::size_t>(std::max(count, 0)) + 1);
    for (int index = 0; index < count; ++index) {
        const float height = _rows.HeightOf ? _rows.HeightOf(index) : static_cast<float>(_rows.ItemHeight);
        const auto at = static_cast<std::size_t>(index);
        // With height 152 and spacing 20 the tops are 0, 172, 344. They must not descend, as
        // CalculateVisibleItems searches them by halves.
        _tops[at + 1] = _tops[at] + height + static_cast<float>(_rows.Spacing);
    }
    Content().SetHeight(ContentHeight());
    if (Scrolled() > ContentHeight())
        ScrollTo(0);
    CalculateVisibleItems();
}

void ScrollContentView::ScrollToIndex(int index) {
    ScrollTo(_tops[static_cast<std::size_t>(std::clamp(index - RowsAboveTarget, 0, _rows.Total))]);
    CalculateVisibleItems();
}

void ScrollContentView::Place(Node& row, int index) const {
    const auto at = static_cast<std::size_t>(index);
    PlaceRow(row, _tops[at], _tops[at + 1] - _tops[at] - static_cast<float>(_rows.Spacing));
}

void ScrollContentView::CalculateVisibleItems() {
    // From the row that the window's top edge cuts to the one past its bottom edge, which a scroll brings first.
    const auto rows = std::span(_tops).first(static_cast<std::size_t>(_rows.Total));
    // With those tops, scrolled 200 and height 600, first is 1 and past is 6.
    const auto first = static_cast<int>(std::ranges::upper_bound(rows, Scrolled()) - rows.begin()) - 1;
    const auto past = static_cast<int>(std::ranges::lower_bound(rows, Scrolled() + Height()) - rows.begin()) + 1;
    _visible.Set({std::clamp(first - _rows.Margin, 0, _rows.Total), std::clamp(past + _rows.Margin, 0, _rows.Total)});
}

} // namespace brackwold
