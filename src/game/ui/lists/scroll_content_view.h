#pragma once

#include "base/reactive/reactive_property.h"
#include "engine/canvas/scroll_view.h"

#include <functional>
#include <vector>

namespace brackwold {

struct ScrollContentPayload {
    int ItemHeight = 1;
    int Spacing = 0;
    int Total = 0;
    /// Rows kept made beyond each edge of the window, so that scrolling seldom makes one in the frame it shows.
    int Margin = 0;
    /// For rows of several heights: the height of each, asked again for all at every change of the count. None gives
    /// every row ItemHeight.
    std::function<float(int index)> HeightOf;
};

/// The rows from First up to, but without, End.
struct RowWindow {
    int First = 0;
    int End = 0;

    bool operator==(const RowWindow&) const = default;
};

/// The scroll view of a ScrollContentController: `<ScrollContentView grow="1"><Widget/></ScrollContentView>`.
class ScrollContentView final : public ScrollView {
public:
    void Setup(const ScrollContentPayload& payload);
    /// Also asks every row's height anew, for rows of several heights.
    void UpdateCount(int count);
    /// Makes the row the third from the top, as far as the list's ends allow.
    void ScrollToIndex(int index);
    void Place(Node& row, int index) const;
    const ReactiveProperty<RowWindow>& VisibleIndexes() const { return _visible; }

private:
    void LateUpdate() override { CalculateVisibleItems(); }
    void CalculateVisibleItems();
    /// As a column's: the last row has no gap after it.
    float ContentHeight() const { return _rows.Total > 0 ? _tops.back() - static_cast<float>(_rows.Spacing) : 0; }

    ScrollContentPayload _rows;
    /// The top of each row, and after them that of the next one there would be.
    std::vector<float> _tops{0};
    ReactiveProperty<RowWindow> _visible;

    COMPONENT(ScrollContentView);
};

} // namespace brackwold
