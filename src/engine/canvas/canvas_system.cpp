/*
 * Finds what stops a pointer and hands on each input event. HitTest walks the live trees from the
 * foremost canvas back, while PointerStops flattens one tree into gates that answer many points.
 * Both rest on the same small tests at the top, so a change to one of those changes both searches
 * alike.
 */
#include "engine/canvas/canvas_system.h"

#include "base/frame/frame_loop.h"
#include "engine/canvas/canvas.h"
#include "engine/input/input.h"

#include <algorithm>

namespace brackwold {

namespace {

/// The sibling indexes from the root down, which compare as nodes are drawn.
std::vector<int> TreeAddress(const Node& node) {
    // The root adds no index, so its own address is empty. A node with index 1 under one with
    // index 0 gives {0, 1}, which sorts after its parent's {0}.
    std::vector<int> address;
    for (const Node* step = &node; step->Parent(); step = step->Parent())
        address.insert(address.begin(), step->SiblingIndex());
    return address;
}

bool StopsPointers(const Widget& widget) {
    const Node& node = widget.GetNode();
    return (widget.IsEnabled() && widget.Blocks()) || EnabledOn<IPointerHandler>(node) || EnabledOn<IDragHandler>(node);
}

/// Whether pointers may reach the node's widget and those inside it, wherever they are.
bool IsOpen(const Node& node, const Widget* widget) {
    // A scale of zero makes the determinant 0, and such a transform has no inverse to bring the
    // point into local space.
    return node.IsActiveSelf() && node.WorldTransform().Determinant() != 0 && !(widget && widget->PassesThrough());
}

/// Whether the widget keeps a pointer at the point from those inside it.
bool ClipsOut(const Widget& widget, Vec2 point) {
    return widget.Clips() && !widget.LocalRect().Contains(widget.GetNode().ToLocal(point));
}

bool Covers(const Widget& widget, Vec2 point) {
    return widget.Covers(widget.GetNode().ToLocal(point));
}

Widget* FindHit(const Node& node, Vec2 point) {
    Widget* widget = node.Get<Widget>();
    if (!IsOpen(node, widget) || (widget && ClipsOut(*widget, point)))
        return nullptr;
    // Later siblings are drawn over earlier ones and children over their parent, so the search
    // runs backwards and tries the node itself last. A child outside its parent's rectangle can
    // still be hit unless the parent clips.
    for (int i = node.ChildCount() - 1; i >= 0; --i)
        if (Widget* hit = FindHit(node.Child(i), point))
            return hit;
    // The shape is tried first, as it is cheaper than finding the widget's handlers.
    return widget && Covers(*widget, point) && StopsPointers(*widget) ? widget : nullptr;
}

} // namespace

std::vector<Canvas*> CanvasSystem::ScreenCanvases() const {
    std::vector<Canvas*> canvases = _canvases;
    // Nested canvases are dropped from this copy because the walk from the outer canvas reaches
    // their nodes anyway.
    std::erase_if(canvases, [](const Canvas* canvas) {
        const Node* parent = canvas->GetNode().Parent();
        return canvas->IsInWorld() || (parent && parent->GetInParent<Canvas>());
    });
    std::ranges::sort(canvases, {}, [](const Canvas* canvas) {
        return std::tuple(canvas->Painter().GetSortingLayer(), canvas->SortingOrder(), TreeAddress(canvas->GetNode()));
    });
    return canvases;
}

Widget* CanvasSystem::HitTest(Vec2 point) const {
    const std::vector<Canvas*> canvases = ScreenCanvases();
    // Each canvas is laid out just before its search, and those behind the first hit are left
    // alone.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        (*canvas)->RebuildLayout();
        if (Widget* hit = FindHit((*canvas)->GetNode(), point))
            return hit;
    }
    return nullptr;
}

PointerStops::PointerStops(const Canvas& canvas) {
    Add(canvas.GetNode());
}

void PointerStops::Add(const Node& node) {
    const Widget* widget = node.Get<Widget>();
    if (!IsOpen(node, widget))
        return;
    // An index is kept, not a reference, as the children's gates may reallocate the vector. A gate
    // at 0 with two more inside it gets End 3.
    const std::size_t at = _gates.size();
    const bool stops = widget && StopsPointers(*widget);
    const bool clips = widget && widget->Clips();
    if (stops || clips)
        _gates.push_back({widget, stops, clips});
    for (const Node* child : node.Children())
        Add(*child);
    if (stops || clips)
        _gates[at].End = _gates.size();
}

bool PointerStops::At(Vec2 point) const {
    for (std::size_t i = 0; i < _gates.size();) {
        const Gate& gate = _gates[i];
        // A point that is clipped out skips the gates inside as well, from 0 straight to 3 in a
        // gate with End 3. End is at least one past its own gate, so the loop moves on.
        if (gate.Clips && ClipsOut(*gate.Source, point))
            i = gate.End;
        else if (gate.Stops && Covers(*gate.Source, point))
            return true;
        else
            ++i;
    }
    return false;
}

void CanvasSystem::SetKeyboardFocus(IKeyboardHandler* handler) {
    // The new focus is in place before the old handler hears of its loss, so KeyboardFocus already
    // gives the new one there.
    IKeyboardHandler* previous = std::exchange(_focus, handler);
    _input.SetWantsText(handler != nullptr);
    if (previous && previous != handler)
        previous->OnFocusLost();
}

void CanvasSystem::ReadInput() {
    for (const InputEvent& event : _input.Events()) {
        // The focus is read afresh for each event, so a handler that changes it affects the next
        // event. The router gets the event either way.
        if (_focus)
            _focus->OnInput(event);
        _router.Route(event);
    }
    _router.Advance(FrameLoop::Current().UnscaledDeltaTime());
}

void CanvasSystem::Layout() {
    for (const Canvas* canvas : _canvases)
        canvas->RebuildLayout();
}

} // namespace brackwold
