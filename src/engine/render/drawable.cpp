/*
 * Drops kept draw areas on a layer change, and tests bounds against the view of the layer's space.
 */
#include "engine/render/drawable.h"

#include "engine/render/render_system.h"

namespace brackwold {

void Drawable::SetSortingLayer(SortingLayer layer) {
    // `DrawQueue` keeps areas only for drawables outside canvas space, so a kept one may not hold
    // after a move between layers.
    if (std::exchange(_sortingLayer, layer) != layer)
        BoundsChanged();
}

void Drawable::SetFill(Color color, float phase) {
    _paint.FillColor = color;
    _paint.FillPhase = phase;
}

Rect Drawable::WorldBounds() const {
    return TransformedBounds(GetNode().WorldTransform(), LocalBounds().value_or(Rect{}));
}

bool Drawable::IsOnScreen() const {
    const Rect view = IsInCanvasSpace(_sortingLayer) ? _renderSystem.CanvasView() : _renderSystem.WorldView();
    return IsActiveAndEnabled() && view.Overlaps(WorldBounds());
}

template const ComponentType& ComponentTypeOf<Drawable>();

} // namespace brackwold
