#include "engine/canvas/canvas_system.h"

#include "base/frame/frame_loop.h"
#include "engine/canvas/canvas.h"
#include "engine/input/input.h"

#include <algorithm>

namespace brackwold {

namespace {

/// The sibling indexes from the root down, which compare as nodes are drawn.
std::vector<int> TreeAddress(const Node& node) {
    std::vector<int> address;
    for (const Node* step = &node; step->Parent(); step = step->Parent())
        address.insert(address.begin(), step->SiblingIndex());
    return address;
}

bool StopsPointers(const Widget& widget) {
    const Node& node = widget.GetNode();
    return (widget.IsEnabled() && widget.Blocks()) || EnabledOn<IPointerHandler>(node) || EnabledOn<IDragHandler>(node);
}

Widget* FindHit(const Node& node, Vec2 point) {
    Widget* widget = node.Get<Widget>();
    if (!node.IsActiveSelf() || node.WorldTransform().Determinant() == 0 || (widget && widget->PassesThrough()))
        return nullptr;
    if (widget && widget->Clips() && !widget->LocalRect().Contains(node.ToLocal(point)))
        return nullptr;

    for (int i = node.ChildCount() - 1; i >= 0; --i)
        if (Widget* hit = FindHit(node.Child(i), point))
            return hit;
    return widget && StopsPointers(*widget) && widget->Covers(node.ToLocal(point)) ? widget : nullptr;
}

} // namespace

std::vector<Canvas*> CanvasSystem::ScreenCanvases() const {
    std::vector<Canvas*> canvases = _canvases;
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
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        (*canvas)->RebuildLayout();
        if (Widget* hit = FindHit((*canvas)->GetNode(), point))
            return hit;
    }
    return nullptr;
}

void CanvasSystem::SetKeyboardFocus(IKeyboardHandler* handler) {
    IKeyboardHandler* previous = std::exchange(_focus, handler);
    _input.SetWantsText(handler != nullptr);
    if (previous && previous != handler)
        previous->OnFocusLost();
}

void CanvasSystem::ReadInput() {
    for (const InputEvent& event : _input.Events()) {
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
