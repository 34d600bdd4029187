#pragma once

#include "base/reactive/reactive_ordered_dictionary.h"
#include "engine/scene/i_view_pool.h"
#include "game/ui/lists/scroll_content_view.h"

namespace brackwold {

/// A long list of rows of one height, which holds views only for those in sight. They come from the scope's pool.
///
///     list.FillWith([this](EntryView& view, int index) { view.Show(_entries[index]); });
///     list.Setup({.ItemHeight = 152, .Spacing = 20, .Total = count});
template <class TView>
class ScrollContentController final {
public:
    explicit ScrollContentController(ScrollContentView& view) : _view(view) {
        _view.VisibleIndexes().Subscribe([this](RowWindow window) { ShowRows(window); }).AddTo(_disposer);
    }

    const ReactiveOrderedDictionary<int, TView*>& ActiveViews() const { return _activeViews; }
    /// The function gets each row that scrolls into sight, and after a change of the count all that are in sight.
    void FillWith(std::function<void(TView&, int index)> fill) { _fill = std::move(fill); }

    void Setup(const ScrollContentPayload& payload) {
        ShowRows({});
        _view.Setup(payload);
        ShowRows(_view.VisibleIndexes().Value());
    }
    void UpdateTotalCount(int count) {
        ShowRows({});
        _view.UpdateCount(count);
        ShowRows(_view.VisibleIndexes().Value());
    }
    void ScrollToIndex(int index) { _view.ScrollToIndex(index); }
    void ResetScroll() { _view.ScrollToIndex(0); }

private:
    void ShowRows(RowWindow window) {
        for (const int index : _activeViews.Entries().Keys()) {
            if (index >= window.First && index < window.End)
                continue;
            TView& row = **_activeViews.Find(index);
            _activeViews.Remove(index);
            _pool.Despawn(row);
        }
        for (int index = window.First; index < window.End; ++index) {
            if (_activeViews.ContainsKey(index))
                continue;
            TView& row = _pool.Spawn(_disposer, &_view.Content().GetNode());
            _view.Place(row.GetNode(), index);
            _activeViews.Add(index, &row);
            if (_fill)
                _fill(row, index);
        }
    }

    IDisposer& _disposer = Inject();
    IViewPool<TView>& _pool = Inject();
    ScrollContentView& _view;
    ReactiveOrderedDictionary<int, TView*> _activeViews;
    std::function<void(TView&, int)> _fill;
};

template <class TView>
using IScrollContentControllerFactory = IFactory<ScrollContentController<TView>&, ScrollContentView&>;

} // namespace brackwold
