#pragma once

#include "base/math/vec2.h"

namespace brackwold {

/// A finger or the mouse. All points are in canvas space, but for the one that says otherwise.
struct PointerEvent {
    int PointerId = 0;
    Vec2 Position;
    Vec2 ScreenPosition;
    /// Where it went down.
    Vec2 PressPosition;
};

/// Makes a component on a widget's node a control. It gets the presses that land on the widget or on anything below
/// it, while it is enabled and no control further down takes them.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Once for every press, wherever it ends: also when a drag takes it over or the game loses focus.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, if the press ended on this control.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The pressed pointer left the control, or came back to it.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    /// The press has rested for half a second. Returning true uses it up, so that no click follows.
    virtual bool OnLongPress(const PointerEvent&) { return false; }
};

/// A component on a widget's node that can be dragged. Once a press has moved far enough, the nearest one above it
/// that agrees takes it over; a control that had the press then gets no click.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// Asked as a press lands. Returning true begins the drag at once, as when a finger stops a moving list.
    virtual bool CatchesPress() const { return false; }
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    /// Returning false passes the turn on upwards.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }
};

} // namespace brackwold
