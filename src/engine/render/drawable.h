#pragma once

#include "base/math/rect.h"
#include "engine/render/paint.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>

namespace brackwold {

class DrawList;
class RenderSystem;

/// A component that shows something. In the world, drawables are painted by sorting layer, then by order, then in
/// tree order, and skipped while out of sight. Inside a canvas they are painted in tree order like any widget, and
/// fade and clip with it. A subclass only supplies `Draw` and `LocalBounds`.
class Drawable : public Component {
public:
    COMPONENT(Drawable, _sortingLayer, _order, SetColor, SetAlpha, SetAdditive, SetGrey, SetBrightness);

    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer);
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }

    Color GetColor() const { return _paint.Tint; }
    void SetColor(Color color) { _paint.Tint = color; }
    float Alpha() const { return _paint.Tint.A; }
    void SetAlpha(float alpha) { _paint.Tint.A = alpha; }

    /// These do what the fields of `Paint` say.
    void SetFill(Color color, float phase);
    void SetDissolve(float amount) { _paint.Dissolve = amount; }
    void SetGrey(float amount) { _paint.Grey = amount; }
    void SetShine(float location) { _paint.Shine = location; }
    void SetBrightness(float factor) { _paint.Brightness = factor; }
    void SetAdditive(bool additive) { _paint.Additive = additive; }

    /// A material is a paint laid over the drawable's own. Many drawables can share one, and so gleam or pulse in
    /// step; taking it away (null) restores the look as it was.
    const std::shared_ptr<const Paint>& Material() const { return _material; }
    void SetMaterial(std::shared_ptr<const Paint> material) { _material = std::move(material); }

    /// The drawable's own paint with its material.
    Paint CurrentPaint() const { return _material ? Combine(_paint, *_material) : _paint; }

    /// The upright box round what is drawn; only the node's position, for what has no bounds.
    Rect WorldBounds() const;

    /// Whether it is active and its bounds meet the camera's view. This is game state: it needs no renderer.
    bool IsOnScreen() const;

    /// Adds quads. It must not change the game or the tree, since a frame may be drawn never or twice.
    virtual void Draw(DrawList& list, const Affine& transform) = 0;

    /// Asks for what `Draw` reads beyond the drawable's first cache line and its node, so that the painting of the
    /// entries before it overlaps the fetch. The painting asks twice as the entry comes nearer: first for the
    /// drawable's own fields, then, with `isNear`, for what they point to. Only a hint: it must not change anything.
    virtual void PrefetchDrawing(bool /*isNear*/) const {}

    /// What `Draw` stays within, in the node's units. With empty bounds it is always skipped, with none never.
    virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }

    /// True for a drawable that paints everything below its node itself, as a canvas or a sorting group does.
    virtual bool DrawsChildren() const { return false; }

    /// True while it paints the whole screen without a see-through texel, so that what is painted before it is not
    /// drawn at all, nor its pictures kept in graphics memory.
    virtual bool HidesAllBefore() const { return false; }

    /// True when `LocalBounds` changes only through calls that end in `BoundsChanged`. The draw walk keeps the area of
    /// a subtree of such drawables, and passes over it while that is out of sight.
    virtual bool HasSteadyBounds() const { return false; }

    Drawable* AsDrawable() final { return this; }

protected:
    RenderSystem& Rendering() const { return _renderSystem; }
    void BoundsChanged() { GetNode().ForgetDrawnArea(); }

private:
    RenderSystem& _renderSystem = Inject();
    SortingLayer _sortingLayer = SortingLayer::Default;
    int _order = 0;
    Paint _paint;
    std::shared_ptr<const Paint> _material;
};

extern template const ComponentType& ComponentTypeOf<Drawable>();

} // namespace brackwold
