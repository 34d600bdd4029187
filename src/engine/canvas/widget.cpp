#include "engine/canvas/widget.h"

#include "base/log/log.h"
#include "engine/canvas/layout_trust.h"
#include "engine/canvas/widget_layout.h"
#include "engine/render/draw_list.h"

#include <algorithm>

namespace brackwold {

namespace {

constexpr float SamePlaceTolerance = 0.01f;

/// The game's widgets live on its one main thread.
std::uint64_t Changes = 0;
/// The count at which the layout is trusted; none while it is not.
constexpr std::uint64_t Untrusted = ~std::uint64_t{0};
std::uint64_t TrustedAt = Untrusted;

std::optional<float> UnlessZero(float length) {
    return length > 0 ? std::optional(length) : std::nullopt;
}

} // namespace

Widget& Widget::Of(Node& node) {
    if (Widget* existing = On(node))
        return *existing;
    Widget& added = node.Add<Widget>();
    added.InvalidatePlacement();
    if (Widget* parent = added.ParentWidget())
        parent->InvalidateLayout();
    return added;
}

Widget* Widget::On(const Node& node) {
    static const ComponentType& widgetType = ComponentTypeOf<Widget>();
    for (Component* component : node.Components())
        if (component->Type().IsA(widgetType))
            return static_cast<Widget*>(component);
    return nullptr;
}

Widget* Widget::ParentWidget() const {
    Node* parentNode = GetNode().Parent();
    if (parentNode != _parentNode || !_parent) {
        _parentNode = parentNode;
        _parent = parentNode && !IndependentSize() ? parentNode->Get<Widget>() : nullptr;
    }
    return _parent;
}

Rect Widget::LocalRect() const {
    RebuildLayout();
    return PlacedRect();
}

Rect Widget::WorldRect() const {
    const Rect local = LocalRect();
    return TransformedBounds(GetNode().WorldTransform(), local);
}

void Widget::SetSize(Vec2 size) {
    SetWidth(size.X);
    SetHeight(size.Y);
}

std::optional<float> Widget::FixedWidth() const {
    return _width ? _width : UnlessZero(_size.X);
}

std::optional<float> Widget::FixedHeight() const {
    return _height ? _height : UnlessZero(_size.Y);
}

Vec2 Widget::PreferredSize(float maxWidth) {
    maxWidth = FixedWidth().value_or(std::max(maxWidth, 0.0f));
    for (const Measurement& known : _measurements)
        if (known.MaxWidth == maxWidth)
            return known.Size;

    const Vec2 size = WidgetLayout::Measure(*this, maxWidth);
    std::shift_right(_measurements.begin(), _measurements.end(), 1);
    _measurements.front() = {maxWidth, size};
    return size;
}

Vec2 Widget::Offset() const {
    return LocalPosition() + _offset;
}

void Widget::SetOffset(Vec2 offset) {
    _lastPosition = offset - _offset;
    SetLocalPosition(_lastPosition);
}

Anchor Widget::Align() const {
    return _align.value_or(DefaultAlign());
}

Anchor Widget::DefaultAlign() const {
    switch (_layout) {
    case LayoutKind::Column: return Anchor::FillTop;
    case LayoutKind::Grid:
    case LayoutKind::Flow: return Anchor::Top;
    default: return Anchor::Center;
    }
}

bool Widget::IsInteractableInHierarchy() const {
    for (const Widget* widget = this; widget; widget = widget->ParentWidget())
        if (!widget->_interactable)
            return false;
    return true;
}

std::uint64_t LayoutChanges() {
    return Changes;
}

TrustedLayout::TrustedLayout(std::uint64_t changes) : _outer(std::exchange(TrustedAt, changes)) {}

TrustedLayout::~TrustedLayout() {
    TrustedAt = _outer;
}

bool TrustedLayout::Holds() {
    return TrustedAt == Changes;
}

void Widget::InvalidateLayout() {
    ++Changes;
    _dirty = true;
    _measurements = {};
    // A parent that is not known yet has not looked at its new child, so it is out of date already. An inactive
    // child takes no room, and its parent hears when that changes.
    // Whether the size that the widget asks of its parent may be another now. Once it cannot be, as a tile's timer
    // ticks inside its set size, the parents above only pass the walk down to it, and a long list is not measured
    // and placed anew for it.
    bool resized = !HoldsItsSize();
    for (Widget* widget = this; widget->_parent && widget->GetNode().IsActiveSelf(); widget = widget->_parent) {
        Widget& parent = *widget->_parent;
        if (!resized) {
            parent._staleBelow = true;
            continue;
        }
        parent._dirty = true;
        if (!widget->Floats())
            parent._measurements = {};
        resized = !widget->Floats() && !parent.HoldsItsSize();
    }
}

void Widget::InvalidatePlacement() {
    ++Changes;
    for (Widget* widget = this; widget; widget = widget->_parent) {
        widget->_dirty = true;
        widget->_measurements = {};
        if (!widget->_parent || !widget->GetNode().IsActiveSelf())
            break;
    }
}

void Widget::RebuildLayout() const {
    // Layout is a cache of the fields, so bringing it up to date is no visible change.
    auto& self = const_cast<Widget&>(*this);
    if (!_dirty && TrustedLayout::Holds())
        return;
    if (const std::optional<Vec2> size = IndependentSize()) {
        self.Resize(*size);
        return;
    }

    const Node* parentNode = GetNode().Parent();
    if (const Widget* above = ParentWidget())
        above->RebuildLayout();
    else if (const Widget* farAbove =
                 (_dirty || _staleBelow) && parentNode ? parentNode->GetInParent<Widget>() : nullptr)
        farAbove->RebuildLayout();

    // That may have made a widget of a plain parent node.
    const Widget* parent = ParentWidget();
    if (parent && !GetNode().IsActiveSelf())
        self.Resize(WidgetLayout::SizeWhileHidden(self, *parent));
    else if ((_dirty || _staleBelow) && !parent)
        self.Resize(self.PreferredSize());
}

void Widget::Resize(Vec2 size) {
    if (!_dirty && size == _placedSize) {
        if (_staleBelow)
            ArrangeStaleChildren();
        return;
    }
    _dirty = false;
    _staleBelow = false;
    ++_layoutStamp;
    ++Changes;
    _placedSize = size;
    WidgetLayout::Arrange(*this, PlacedRect());
}

void Widget::ArrangeStaleChildren() {
    _staleBelow = false;
    // Where this widget is not out of date itself, no change below reached the sizes or places of its children.
    for (const Node* node : GetNode().Children()) {
        if (!node->IsActiveSelf())
            continue;
        Widget* child = On(*node);
        if (child && (child->_dirty || child->_staleBelow) && child->ParentWidget() == this)
            child->Resize(child->_placedSize);
    }
}

void Widget::MoveHome(Vec2 home) {
    _homeParent = GetNode().Parent();
    if (home == -_offset) {
        _lastPosition = LocalPosition();
        return;
    }
    const Vec2 offset = Offset();
    _offset = -home;
    SetOffset(offset);
}

void Widget::Awake() {
    _homeParent = GetNode().Parent();
    _lastPosition = LocalPosition();
    if (const Widget* first = GetNode().Get<Widget>(); first != this)
        LogError("{} has two widgets, {} and {}: make one a child", GetNode().Path(), first->Type().Name, Type().Name);
}

void Widget::OnParentChanged() {
    const Widget* parent = ParentWidget();
    if (!_homeParent || _homeParent == GetNode().Parent())
        return;

    // The old home means nothing here. A position that was set for the new parent stays, unless it lines children up.
    const bool wasMoved = Distance(LocalPosition(), _lastPosition) > SamePlaceTolerance;
    const bool isLinedUp = parent && parent->_layout != LayoutKind::Overlay && !_ignoreLayout;
    const Vec2 offset = !wasMoved ? Offset() : isLinedUp ? Vec2{} : LocalPosition();
    _offset = {};
    _homeParent = GetNode().Parent();
    SetOffset(offset);
    InvalidatePlacement();
}

bool Widget::MaskChildren(DrawList& list, const Affine& transform) {
    if (_clip)
        list.PushClip(TransformedBounds(transform, LocalRect()), _clipSoftness);
    return _clip;
}

template const ComponentType& ComponentTypeOf<Widget>();

} // namespace brackwold
