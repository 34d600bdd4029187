/*
 * Turns raw input into calls on controls and drag handlers, keeping one entry in _presses for each
 * pointer that landed on a widget. Begin fills the entry, Move updates it, Advance ages it for
 * long presses, and End removes it and settles whether it was a click. OfferDrag can hand a press
 * from its control to a drag handler, both on landing and once the pointer has moved far enough.
 * Targets are held as handles and calls go through a guard, because a handler may destroy its
 * target or throw.
 */
#include "engine/canvas/pointer_router.h"

#include "base/log/log.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/widget.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"

#include <algorithm>

namespace brackwold {

namespace {

constexpr std::string_view LogTag = "Pointer handler";

/// Calls a handler if it still exists. What it throws ends only this call.
template <typename Handler>
void Tell(const Handle<Component>& target, void (Handler::*hook)(const PointerEvent&), const PointerEvent& pointer) {
    if (target)
        RunGuarded(LogTag, [&] { (dynamic_cast<Handler&>(*target).*hook)(pointer); });
}

/// The nearest drag handler at or above a widget that passes a test.
Component* FindDragHandler(const Component* widget, const std::function<bool(IDragHandler&)>& test) {
    for (const Node* node = widget ? &widget->GetNode() : nullptr; node; node = node->Parent()) {
        Component* handler = EnabledOn<IDragHandler>(*node);
        // The test runs last because it may act, as OnWheel does, so only enabled handlers on
        // active nodes reach it. A refusal sends the search on to the parent.
        if (handler && node->IsActive() && test(dynamic_cast<IDragHandler&>(*handler)))
            return handler;
    }
    return nullptr;
}

} // namespace

Component* ControlOf(const Component* widget) {
    for (const Node* node = widget ? &widget->GetNode() : nullptr; node; node = node->Parent())
        if (Component* control = EnabledOn<IPointerHandler>(*node))
            return control;
    return nullptr;
}

Component* CatcherOf(const Component* widget) {
    return FindDragHandler(widget, [](const IDragHandler& handler) { return handler.CatchesPress(); });
}

void PointerRouter::Route(const InputEvent& event) {
    Press* press = Find(event.PointerId);
    switch (event.Type) {
    case InputEvent::Kind::PointerDown:
        // A second press of a pointer that is still held closes the first without a click, which
        // keeps pointer ids unique in _presses. The press found above must not be used after this,
        // since erasing and adding entries moves them.
        End(event.PointerId, false);
        Begin(event);
        break;
    case InputEvent::Kind::PointerMove:
        if (press)
            Move(*press, event.Position);
        break;
    case InputEvent::Kind::PointerUp:
        // The release point counts as a last move, so the drag and the click test in End both see
        // where the pointer really left.
        if (press)
            Move(*press, event.Position);
        End(event.PointerId, true);
        break;
    case InputEvent::Kind::PointerCancel:
        // A cancel ends all presses, not just the one of this event. End removes the entry before
        // it tells anyone, so the loop always gets shorter.
        while (!_presses.empty())
            End(_presses.front().Pointer.PointerId, false);
        break;
    case InputEvent::Kind::Wheel: TurnWheel(event); break;
    default: break;
    }
}

void PointerRouter::Advance(float seconds) {
    for (Press& press : _presses) {
        // Comparing before and after the addition offers the long press once only, in the step
        // that crosses the limit: 0.49 to 0.51 seconds offers it, 0.51 to 0.53 does not.
        const bool wasShort = press.Seconds < LongPressSeconds;
        press.Seconds += seconds;
        if (wasShort && press.Seconds >= LongPressSeconds && !press.HasMoved && press.Control &&
            press.Control->IsActiveAndEnabled())
            RunGuarded(LogTag, [&] {
                press.MayClick = !dynamic_cast<IPointerHandler&>(*press.Control).OnLongPress(press.Pointer);
            });
    }
}

void PointerRouter::Begin(const InputEvent& event) {
    const Vec2 position = _canvases.GetScreen().ToCanvas(event.Position);
    Widget* hit = _canvases.HitTest(position);
    // A press on nothing is not recorded, so its later moves and release are ignored.
    if (!hit)
        return;

    Press& press = _presses.emplace_back(Press{{event.PointerId, position, event.Position, position}, hit});
    // The drag is offered before a control is looked up, so a control whose list catches the touch
    // never hears of the press.
    OfferDrag(press, true);
    if (press.Dragged)
        return;
    press.Control = ControlOf(hit);
    Tell(press.Control, &IPointerHandler::OnPointerDown, press.Pointer);
}

void PointerRouter::Move(Press& press, Vec2 screenPosition) {
    PointerEvent& pointer = press.Pointer;
    if (screenPosition == pointer.ScreenPosition)
        return;
    pointer.ScreenPosition = screenPosition;
    pointer.Position = _canvases.GetScreen().ToCanvas(screenPosition);

    // HasMoved is never reset, so going back to the start neither offers the drag again nor allows
    // a long press. A way of 12 across and 16 down is exactly 20 and counts.
    if (!press.HasMoved && Distance(pointer.Position, pointer.PressPosition) >= DragThreshold) {
        press.HasMoved = true;
        if (!press.Dragged)
            OfferDrag(press, false);
    }
    Tell(press.Dragged, &IDragHandler::OnDrag, pointer);

    // OfferDrag may just have taken the control away, and then there is nothing to enter or leave.
    if (!press.Control)
        return;
    // Comparing controls rather than widgets lets the pointer wander over the control's own
    // children without leaving it.
    const bool isInside = ControlOf(_canvases.HitTest(pointer.Position)) == press.Control.Get();
    if (std::exchange(press.IsInside, isInside) != isInside)
        Tell(press.Control, isInside ? &IPointerHandler::OnPointerEnter : &IPointerHandler::OnPointerExit, pointer);
}

void PointerRouter::End(int pointerId, bool mayClick) {
    const Press* found = Find(pointerId);
    if (!found)
        return;
    // The copy outlives the erasure, and with the entry gone before any handler runs, nothing they
    // do can end the same press twice.
    const Press press = *found;
    _presses.erase(_presses.begin() + (found - _presses.data()));

    // Testing again keeps a control from firing after a panel or a blocker has come over it.
    const bool clicks = mayClick && press.MayClick && press.Control &&
                        ControlOf(_canvases.HitTest(press.Pointer.Position)) == press.Control.Get();
    // The click was decided above, so what these two calls open or close no longer alters it.
    // Should they destroy the control, its handle is empty and the click is dropped.
    Tell(press.Dragged, &IDragHandler::OnDragEnd, press.Pointer);
    Tell(press.Control, &IPointerHandler::OnPointerUp, press.Pointer);
    if (clicks)
        Tell(press.Control, &IPointerHandler::OnPointerClick, press.Pointer);
}

void PointerRouter::TurnWheel(const InputEvent& event) const {
    const Widget* hit = _canvases.HitTest(_canvases.GetScreen().ToCanvas(event.Position));
    // The search is used for its side effect: each handler is asked to turn, and the first that
    // returns true ends the climb.
    RunGuarded(LogTag,
               [&] { FindDragHandler(hit, [&](IDragHandler& handler) { return handler.OnWheel(event.Wheel); }); });
}

void PointerRouter::OfferDrag(Press& press, bool isLanding) {
    Component* taker =
        isLanding ? CatcherOf(press.Hit.Get()) : FindDragHandler(press.Hit.Get(), [&](const IDragHandler& handler) {
            return handler.AcceptsDrag(press.Pointer.Position - press.Pointer.PressPosition);
        });
    const auto dragsTaker = [&](const Press& other) { return other.Dragged.Get() == taker; };
    // A handler follows one pointer at a time. A second finger on a list that is already dragged
    // keeps its control, and no handler further up is tried.
    if (!taker || std::ranges::any_of(_presses, dragsTaker))
        return;

    press.Dragged = taker;
    press.MayClick = false;
    // A control that is its own drag handler, such as a slider, stays the control and gets
    // OnPointerUp at the release. Any other gets it now, and clearing the handle keeps End from
    // sending it again.
    if (press.Control.Get() != taker)
        Tell(std::exchange(press.Control, {}), &IPointerHandler::OnPointerUp, press.Pointer);
    Tell(press.Dragged, &IDragHandler::OnDragBegin, press.Pointer);
}

// The pointer leads into the vector, so it holds only until an entry is added or erased.
PointerRouter::Press* PointerRouter::Find(int pointerId) {
    const auto found =
        std::ranges::find(_presses, pointerId, [](const Press& press) { return press.Pointer.PointerId; });
    return found == _presses.end() ? nullptr : &*found;
}

} // namespace brackwold
