#pragma once

#include "base/math/affine.h"
#include "base/math/color.h"
#include "engine/canvas/placement.h"
#include "engine/scene/component.h"

#include <array>
#include <optional>
#include <string>

namespace brackwold {

class DrawList;
class WidgetLayout;

/// A rectangle of the interface, and the base of all that is shown in one. It takes a place in its parent and
/// arranges its own children. A node has at most one.
///
/// Layout gives the node a home and then only ever moves it by as much as that home moves. Whatever else is done to
/// the node's position stays on top as its offset, and scale and rotation are never touched, so tweens and layout do
/// not fight. Layout runs before a frame is drawn, or sooner when a rectangle is asked for; only after a change.
class Widget : public Component {
public:
    static constexpr bool AddedOnDemand = true;

    Widget() = default;

    /// The node's widget, which is added if it has none.
    static Widget& Of(Node& node);
    /// The node's widget, or null. It tells components apart by their listed types, which layout, asking it of every
    /// child it arranges, finds much cheaper than a search by cast.
    static Widget* On(const Node& node);

    /// Null for a canvas, and for a widget whose parent node is no widget.
    Widget* ParentWidget() const;

    Vec2 Size() const { return LocalRect().Size(); }
    float Width() const { return Size().X; }
    float Height() const { return Size().Y; }
    /// In the node's own coordinates, whose origin is the pivot.
    Rect LocalRect() const;
    /// The local rectangle without the padding.
    Rect ContentRect() const { return _padding.Shrink(LocalRect()); }
    /// The bounds in canvas space (see Screen), with scale and rotation applied.
    Rect WorldRect() const;

    /// A set width or height wins over stretching and fitting; nothing goes back to them.
    void SetSize(Vec2 size);
    void SetWidth(std::optional<float> width) { SetLayoutField(_width, width); }
    void SetHeight(std::optional<float> height) { SetLayoutField(_height, height); }
    std::optional<float> FixedWidth() const;
    std::optional<float> FixedHeight() const;

    /// The size that it asks of its parent, without margins. This also works on a template that is never shown.
    Vec2 PreferredSize(float maxWidth = UnlimitedWidth);

    /// How far the node stands from where layout puts it. Y runs up.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);

    /// Where it sits in the room that its parent gives it. With none, the parent's alignment decides.
    void SetAnchor(std::optional<Anchor> anchor) { SetLayoutField(_anchor, anchor); }
    /// Puts the pivot on a point of the parent, from (0, 0) at its bottom left to (1, 1): a marker on a bar.
    void SetAt(std::optional<Vec2> fraction) { SetLayoutField(_at, fraction); }
    /// The point that it scales and turns about. It has no bearing on where an anchored rectangle lies.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { SetLayoutField(_pivot, pivot); }
    const Insets& Margin() const { return _margin; }
    void SetMargin(const Insets& margin) { SetLayoutField(_margin, margin); }
    /// Its share of the room that is left in a row or a column.
    void SetGrow(float share) { SetLayoutField(_grow, share); }
    /// It then takes no room, and is anchored to its parent's whole rectangle, padding included: a badge, a backdrop.
    void SetIgnoresLayout(bool ignores) { SetLayoutField(_ignoreLayout, ignores); }

    LayoutKind Layout() const { return _layout; }
    void SetLayout(LayoutKind layout) { SetLayoutField(_layout, layout); }
    /// Where the children, or a label's text, go. It is fill-top in a column, top in a grid or flow, and otherwise
    /// the centre. Filling along a row or column spreads the children out.
    Anchor Align() const;
    void SetAlign(Anchor align) { SetLayoutField(_align, std::optional(align)); }
    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding) { SetLayoutField(_padding, padding); }
    Vec2 Gap() const { return _gap; }
    void SetGap(Vec2 gap) { SetLayoutField(_gap, gap); }
    /// Of a grid; 0 is as many as fit.
    int Columns() const { return _columns; }
    void SetColumns(int columns) { SetLayoutField(_columns, columns); }

    /// Tints what this widget itself draws.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Fades the widget with all its children.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    /// Controls at or below a widget that is not interactable still stop taps, but do not act on them.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsInteractableInHierarchy() const;
    /// Pointers go through it and all its children.
    bool PassesThrough() const { return _passThrough; }
    void SetPassesThrough(bool passes) { _passThrough = passes; }
    /// Whether it stops pointers though it is no control. Unless set, only solid and nine-slice images do.
    bool Blocks() const { return _blocks.value_or(BlocksByDefault()); }
    void SetBlocks(bool blocks) { _blocks = blocks; }
    /// Children show, and can be tapped, only inside the rectangle. They are then not made to fit its height.
    bool Clips() const { return _clip; }
    void SetClips(bool clips) { _clip = clips; }

    /// Says that the content's natural size may have changed. Parents are measured anew only as far as that size can
    /// reach them: a widget of set width and height, or one that takes no room, stops it.
    void InvalidateLayout();
    /// Brings the whole tree of widgets up to date now, for code that is about to read its nodes' positions.
    void RebuildLayout() const;

    /// Whether a point in local coordinates is on the widget.
    virtual bool Covers(Vec2 point) const { return LocalRect().Expanded(_reach).Contains(point); }
    /// What a player reads on this widget itself, without markup.
    virtual std::string ShownText() const { return {}; }
    /// True when the content cannot be made to fit.
    virtual bool IsOverflowing() const { return false; }

protected:
    explicit Widget(LayoutKind layout) : _layout(layout) {}

    /// The natural size of what DrawContent shows, when it may be no wider than maxWidth.
    virtual Vec2 MeasureContent(float /*maxWidth*/) { return {}; }
    /// Draws below the children, in local coordinates. Alpha and clipping are already set on the list.
    virtual void DrawContent(DrawList& /*list*/, const Affine& /*transform*/) {}
    /// May push one clip or mask for the children to be drawn in, and says whether it did.
    virtual bool MaskChildren(DrawList& list, const Affine& transform);
    /// Scales the picture of the widget and its children about its middle. Nodes and taps know nothing of it.
    virtual float PictureScale() const { return 1; }
    virtual bool BlocksByDefault() const { return false; }
    virtual Anchor DefaultAlign() const;
    /// True if children may be wider than the widget.
    virtual bool LetsChildrenOverflow() const { return false; }
    /// A widget that answers is not placed by its parent, and has this size.
    virtual std::optional<Vec2> IndependentSize() const { return std::nullopt; }

    /// Changes whenever the children have been placed anew.
    std::uint32_t LayoutStamp() const { return _layoutStamp; }

    void Awake() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override { InvalidateLayout(); }

    template <typename T>
    void SetLayoutField(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        InvalidatePlacement();
    }

private:
    friend class CanvasPainter;
    friend class WidgetLayout;

    /// A preferred size, and the width that was on offer. A negative width marks an unused entry.
    struct Measurement {
        float MaxWidth = -1;
        Vec2 Size;
    };

    Rect PlacedRect() const { return {-_pivot * _placedSize, (Vec2::One() - _pivot) * _placedSize}; }
    /// A field that says where or how large the widget is has changed: every parent is measured and arranged anew.
    void InvalidatePlacement();
    /// Its size is set, so what it holds does not change what it asks of its parent.
    bool HoldsItsSize() const { return FixedWidth() && FixedHeight(); }
    /// It takes no room among its siblings, so its size is no part of its parent's.
    bool Floats() const { return _ignoreLayout || _at; }
    void Resize(Vec2 size);
    /// Arranges anew the children that are out of date, each in the rectangle it has.
    void ArrangeStaleChildren();
    void MoveHome(Vec2 home);

    /// In `_size`, `_maxSize` and `_cellSize`, a zero leaves that axis open.
    Vec2 _size;
    std::optional<float> _width;
    std::optional<float> _height;
    Vec2 _minSize;
    Vec2 _maxSize;
    std::optional<Anchor> _anchor;
    std::optional<Vec2> _at;
    Vec2 _pivot{0.5f, 0.5f};
    Insets _margin;
    float _grow = 0;
    bool _ignoreLayout = false;

    LayoutKind _layout = LayoutKind::Overlay;
    std::optional<Anchor> _align;
    Insets _padding;
    Vec2 _gap;
    int _columns = 0;
    Vec2 _cellSize;

    Color _color;
    float _alpha = 1;
    bool _interactable = true;
    bool _passThrough = false;
    std::optional<bool> _blocks;
    /// How far outside its rectangle it can still be tapped.
    float _reach = 0;
    bool _clip = false;
    Vec2 _clipSoftness;

    /// The offset that the widget would have with its node at zero: what the template said until it is first placed,
    /// and from then on its home, negated. Held this way, it is also right in a clone.
    Vec2 _offset;
    const Node* _homeParent = nullptr;
    Vec2 _lastPosition;
    Vec2 _placedSize;
    bool _dirty = true;
    /// Its children stand as they are, but some widget below needs arranging.
    bool _staleBelow = false;
    std::uint32_t _layoutStamp = 0;
    std::array<Measurement, 3> _measurements;
    mutable Node* _parentNode = nullptr;
    mutable Widget* _parent = nullptr;

    COMPONENT(Widget, _size, _width, _height, _minSize, _maxSize, _anchor, _at, _pivot, _margin, _grow, _ignoreLayout,
              _layout, _align, _padding, _gap, _columns, _cellSize, _color, _alpha, _interactable, _passThrough,
              _blocks, _reach, _clip, _clipSoftness, _offset);
};

extern template const ComponentType& ComponentTypeOf<Widget>();

} // namespace brackwold
