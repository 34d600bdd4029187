#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "engine/scene/i_view_pool.h"
#include "engine/scene/node.h"
#include "game/ui/lists/scroll_content_view.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace brackwold {

/// A long list of rows, of one height or of those that `HeightOf` gives, which holds views only for those in sight.
/// They come from the scope's pool, and lie in the tree in the order of their rows.
///
///     list.FillWith([this](EntryView& view, int index, IDisposer& whileShown) { Show(view, _entries[index]); });
///     list.Setup({.ItemHeight = 152, .Spacing = 20, .Total = count});
///
/// A view is reused for other rows, so what a fill wires for its row (a tap, a countdown) goes on `whileShown`, which
/// ends when the row leaves sight or is filled again. When one entry comes, goes or changes, InsertRows, RemoveRows
/// and RefillRow touch that row alone; UpdateTotalCount fills every row in sight anew.
template <class TView>
class ScrollContentController final {
public:
    using Fill = std::function<void(TView& view, int index, IDisposer& whileShown)>;

    explicit ScrollContentController(ScrollContentView& view) : _view(view) {
        _view.VisibleIndexes().Subscribe([this](RowWindow window) { ShowRows(window); }).AddTo(_disposer);
    }

    /// The views of the rows in sight, by their index.
    const std::map<int, TView*>& ActiveViews() const { return _activeViews; }

    /// The function gets each row that comes into sight, and every row in sight again after a change of the count.
    void FillWith(Fill fill) { _fill = std::move(fill); }
    /// For rows that wire nothing.
    void FillWith(std::function<void(TView&, int index)> fill) {
        _fill = [fill = std::move(fill)](TView& view, int index, IDisposer&) { fill(view, index); };
    }

    void Setup(const ScrollContentPayload& payload) {
        ShowRows({});
        _total = payload.Total;
        _isPutAway = false;
        _view.Setup(payload);
        ShowRows(_view.VisibleIndexes().Value());
    }
    void UpdateTotalCount(int count) {
        ShowRows({});
        _total = count;
        _isPutAway = false;
        _view.UpdateCount(count);
        ShowRows(_view.VisibleIndexes().Value());
    }
    /// Gives back every view, with what it wired, and makes none until the next UpdateTotalCount; the distance
    /// scrolled stays. For a list that is put away with its panel.
    void PutAway() {
        _isPutAway = true;
        ShowRows({});
    }
    /// New rows before the row at `index`. The distance scrolled stays, as in a column: the rows below move down.
    void InsertRows(int index, int count = 1) {
        Shift(index, count);
        _total += count;
        Relayout();
    }
    void RemoveRows(int index, int count = 1) {
        for (int removed = index; removed < index + count; ++removed)
            Hide(removed);
        Shift(index + count, -count);
        _total -= count;
        Relayout();
    }
    /// After what the row shows has changed: fills it again if it is in sight, and places the rows anew for its
    /// height.
    void RefillRow(int index) {
        if (const auto shown = _activeViews.find(index); shown != _activeViews.end()) {
            Slot& slot = SlotOf(*shown->second);
            slot.WhileShown.Clear();
            if (_fill)
                _fill(*shown->second, index, slot.WhileShown);
        }
        Relayout();
    }
    void ScrollToIndex(int index) { _view.ScrollToIndex(index); }
    void ResetScroll() { _view.ScrollToIndex(0); }

private:
    /// What a view in sight holds: the view itself, and what its fill wired.
    struct Slot {
        explicit Slot(IDisposer& parent) : View(parent), WhileShown(parent) {}

        TransientDisposer View;
        TransientDisposer WhileShown;
        TView* Shown = nullptr;
    };

    void ShowRows(RowWindow window) {
        if (_isPutAway)
            window = {};
        // The views of rows that leave go to rows that come, without going back to the pool in between.
        std::vector<Slot*> leaving;
        for (auto shown = _activeViews.begin(); shown != _activeViews.end();) {
            if (shown->first >= window.First && shown->first < window.End) {
                ++shown;
                continue;
            }
            leaving.push_back(&SlotOf(*shown->second));
            shown = _activeViews.erase(shown);
        }
        bool placed = false;
        for (int index = window.First; index < window.End; ++index) {
            if (_activeViews.contains(index))
                continue;
            Slot* slot = nullptr;
            if (!leaving.empty()) {
                slot = leaving.back();
                leaving.pop_back();
                slot->WhileShown.Clear();
            } else {
                slot = &FreeSlot();
                slot->Shown = &_pool.Spawn(slot->View, &_view.Content().GetNode());
            }
            _view.Place(slot->Shown->GetNode(), index);
            _activeViews.emplace(index, slot->Shown);
            placed = true;
            if (_fill)
                _fill(*slot->Shown, index, slot->WhileShown);
        }
        for (Slot* slot : leaving)
            Release(*slot);
        if (placed)
            Order();
    }

    void Hide(int index) {
        const auto shown = _activeViews.find(index);
        if (shown == _activeViews.end())
            return;
        Slot& slot = SlotOf(*shown->second);
        _activeViews.erase(shown);
        Release(slot);
    }

    static void Release(Slot& slot) {
        slot.WhileShown.Clear();
        slot.View.Clear();
        slot.Shown = nullptr;
    }

    /// Gives the views of the rows from `index` on the rows `by` further; Relayout then places them.
    void Shift(int index, int by) {
        std::map<int, TView*> shifted;
        for (const auto& [at, row] : _activeViews)
            shifted.emplace(at >= index ? at + by : at, row);
        _activeViews = std::move(shifted);
    }

    void Relayout() {
        _view.UpdateCount(_total);
        for (const auto& [index, row] : _activeViews)
            _view.Place(row->GetNode(), index);
        ShowRows(_view.VisibleIndexes().Value());
    }

    /// Puts the views in the tree in the order of their rows, as a column's would be, moving only those out of place.
    void Order() {
        int position = 0;
        for (const auto& [index, row] : _activeViews)
            row->GetNode().SetSiblingIndex(position++);
    }

    Slot& FreeSlot() {
        for (const std::unique_ptr<Slot>& slot : _slots)
            if (!slot->Shown)
                return *slot;
        return *_slots.emplace_back(std::make_unique<Slot>(_disposer));
    }

    Slot& SlotOf(const TView& row) {
        for (const std::unique_ptr<Slot>& slot : _slots)
            if (slot->Shown == &row)
                return *slot;
        throw std::logic_error("a row in sight has no slot");
    }

    IDisposer& _disposer = Inject();
    IViewPool<TView>& _pool = Inject();
    ScrollContentView& _view;
    std::map<int, TView*> _activeViews;
    /// As many as rows have been in sight at once; they are reused.
    std::vector<std::unique_ptr<Slot>> _slots;
    int _total = 0;
    bool _isPutAway = false;
    Fill _fill;
};

template <class TView>
using IScrollContentControllerFactory = IFactory<ScrollContentController<TView>&, ScrollContentView&>;

} // namespace brackwold
