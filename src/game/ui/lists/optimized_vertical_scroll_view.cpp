/*
 * Stacks rows from top to bottom and gives views only to those that touch the window. SetItems and
 * AddItem place rows through Append, then FitContent sizes the content and calls ShowVisibleRows,
 * which LateUpdate repeats once the scroll or height has changed.
 */
#include "game/ui/lists/optimized_vertical_scroll_view.h"

namespace brackwold {

void PlaceRow(Node& row, float top, float height) {
    Widget& widget = Widget::Of(row);
    widget.SetAnchor(Anchor::FillTop);
    widget.SetHeight(height);
    const Widget* content = widget.ParentWidget();
    // Down is negative: with a top padding of 20, a row at 20 gets offset 0 and one at 180 gets
    // -160.
    widget.SetOffset({0, (content ? content->Padding().Top : 0) - top});
}

void OptimizedVerticalScrollView::SetItems(const std::vector<Item>& items) {
    // Old rows give up their views even if they are in the new list too: a row is placed only when
    // it spawns, so one left enabled would stay at its old position.
    for (const Item& item : std::exchange(_items, {}))
        Disable(*item);
    for (const Item& item : items)
        Append(item);
    FitContent();
}

void OptimizedVerticalScrollView::AddItem(Item item) {
    Append(std::move(item));
    FitContent();
}

void OptimizedVerticalScrollView::ScrollToItemAtIndex(int index) {
    if (_items.empty())
        return;
    const OptimizedScrollItem& item = *_items[std::clamp(index, 0, static_cast<int>(_items.size()) - 1)];
    // A row at 1000 of height 100 in a window of 600 scrolls to 800, which puts its bottom edge at
    // 300.
    ScrollTo(item.YPosition() + item.ItemHeight() - Height() / 2);
}

void OptimizedVerticalScrollView::LateUpdate() {
    if (_shownWindow != Vec2{Scrolled(), Height()})
        ShowVisibleRows();
}

void OptimizedVerticalScrollView::OnDestroy() {
    for (const Item& item : std::exchange(_items, {}))
        Disable(*item);
}

void OptimizedVerticalScrollView::Append(Item item) {
    item->_yPosition =
        _items.empty() ? Content().Padding().Top : _items.back()->YPosition() + _items.back()->ItemHeight() + _spacing;
    _items.push_back(std::move(item));
}

void OptimizedVerticalScrollView::FitContent() {
    const float bottom = _items.empty() ? 0 : _items.back()->YPosition() + _items.back()->ItemHeight();
    Content().SetHeight(bottom + Content().Padding().Bottom);
    ShowVisibleRows();
}

void OptimizedVerticalScrollView::ShowVisibleRows() {
    // A list that is not shown has no window yet: it may never have been laid out, and would take all its rows for
    // visible. It shows them once it is active.
    if (!IsActive()) {
        // No laid out window has this height, so LateUpdate tries again until the list is active.
        _shownWindow = {-1, -1};
        return;
    }
    _shownWindow = {Scrolled(), Height()};
    const auto isVisible = [top = Scrolled(), height = Height()](const OptimizedScrollItem& item) {
        return item.YPosition() < top + height && top <= item.YPosition() + item.ItemHeight();
    };
    // Rows leave first, so that those which enter can take their views.
    std::vector<Item> visible;
    for (const Item& item : _items) {
        if (isVisible(*item))
            visible.push_back(item);
        else
            Disable(*item);
    }
    for (int index = 0; const Item& item : visible) {
        // A row that already has its view is not filled again.
        if (!std::exchange(item->_isEnabled, true))
            item->Spawn(Content().GetNode(), index, item->_whileVisible);
        ++index;
    }
}

void OptimizedVerticalScrollView::Disable(OptimizedScrollItem& item) {
    if (std::exchange(item._isEnabled, false))
        item._whileVisible.Clear();
}

} // namespace brackwold
