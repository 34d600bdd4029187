#pragma once

#include "engine/canvas/scroll_view.h"
#include "game/ui/lists/optimized_scroll_item_definition.h"

#include <memory>
#include <vector>

namespace brackwold {

/// A long list of rows of any heights, which holds views only for those in sight. Its one child is the empty content,
/// whose padding counts: `<OptimizedVerticalScrollView spacing="16"><Widget/></OptimizedVerticalScrollView>`.
class OptimizedVerticalScrollView final : public ScrollView {
public:
    using Item = std::shared_ptr<OptimizedScrollItem>;

    void SetItems(const std::vector<Item>& items);
    void AddItem(Item item);
    void Clear() { SetItems({}); }
    float Spacing() const { return _spacing; }
    /// Brings the row's bottom edge to the middle. An index beyond either end means that end.
    void ScrollToItemAtIndex(int index);

private:
    void LateUpdate() override;
    void OnDestroy() override;

    void Append(Item item);
    void FitContent();
    void ShowVisibleRows();
    static void Disable(OptimizedScrollItem& item);

    float _spacing = 0;
    std::vector<Item> _items;
    /// The distance scrolled and the height for which the rows were last shown.
    Vec2 _shownWindow;

    COMPONENT(OptimizedVerticalScrollView, _spacing);
};

} // namespace brackwold
