#pragma once

#include "engine/canvas/widget.h"
#include "engine/scene/i_view_pool.h"

#include <functional>

namespace brackwold {

/// Puts a row across the content of a list, with its top so far below the content's.
void PlaceRow(Node& row, float top, float height);

/// The height that the pool's template asks for.
template <class TView>
float MeasureRow(IViewPool<TView>& pool) {
    TView& sample = pool.Spawn(nullptr);
    const float height = Widget::Of(sample.GetNode()).PreferredSize().Y;
    pool.Despawn(sample);
    return height;
}

/// One row of an OptimizedVerticalScrollView. It has a view only while it can be seen.
class OptimizedScrollItem {
public:
    OptimizedScrollItem(IDisposer& disposer, float itemHeight) : _whileVisible(disposer), _itemHeight(itemHeight) {}
    virtual ~OptimizedScrollItem() = default;

    float ItemHeight() const { return _itemHeight; }
    /// From the top of the content to the top of the row.
    float YPosition() const { return _yPosition; }
    bool IsEnabled() const { return _isEnabled; }

private:
    friend class OptimizedVerticalScrollView;

    /// The view goes back when the disposer is cleared.
    virtual void Spawn(Node& content, int visibleIndex, IDisposer& whileVisible) = 0;

    TransientDisposer _whileVisible;
    float _itemHeight;
    float _yPosition = 0;
    bool _isEnabled = false;
};

/// A row whose view comes from a pool, and is filled by a function each time that it scrolls into sight.
template <class TView>
class OptimizedScrollItemDefinition final : public OptimizedScrollItem {
public:
    using Fill = std::function<void(TView& view, IDisposer& whileVisible)>;

    OptimizedScrollItemDefinition(IDisposer& disposer, IViewPool<TView>& pool, Fill onEnable)
        : OptimizedScrollItemDefinition(disposer, pool, std::move(onEnable), MeasureRow(pool)) {}
    /// For long lists, which measure their template once.
    OptimizedScrollItemDefinition(IDisposer& disposer, IViewPool<TView>& pool, Fill onEnable, float itemHeight)
        : OptimizedScrollItem(disposer, itemHeight), _pool(pool), _onEnable(std::move(onEnable)) {}

private:
    void Spawn(Node& content, int visibleIndex, IDisposer& whileVisible) override {
        TView& view = _pool.Spawn(whileVisible, &content);
        view.GetNode().SetSiblingIndex(visibleIndex);
        PlaceRow(view.GetNode(), YPosition(), ItemHeight());
        if (_onEnable)
            _onEnable(view, whileVisible);
    }

    IViewPool<TView>& _pool;
    Fill _onEnable;
};

} // namespace brackwold
