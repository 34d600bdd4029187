#pragma once

#include "base/reactive/reactive_property.h"
#include "engine/canvas/scroll_view.h"

namespace brackwold {

struct ScrollContentPayload {
    int ItemHeight = 1;
    int Spacing = 0;
    int Total = 0;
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
    void UpdateCount(int count);
    /// Makes the row the third from the top, as far as the list's ends allow.
    void ScrollToIndex(int index);
    void Place(Node& row, int index) const;
    const ReactiveProperty<RowWindow>& VisibleIndexes() const { return _visible; }

private:
    void LateUpdate() override { CalculateVisibleItems(); }
    void CalculateVisibleItems();
    int Pitch() const { return _rows.ItemHeight + _rows.Spacing; }

    ScrollContentPayload _rows;
    ReactiveProperty<RowWindow> _visible;

    COMPONENT(ScrollContentView);
};

} // namespace brackwold
