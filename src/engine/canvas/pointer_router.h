#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/scene/component.h"

#include <vector>

namespace brackwold {

class CanvasSystem;
struct InputEvent;

/// The first enabled component of a node that implements an interface, or null.
template <typename Handler>
Component* EnabledOn(const Node& node) {
    for (Component* component : node.Components())
        if (component->IsEnabled() && dynamic_cast<Handler*>(component))
            return component;
    return nullptr;
}

/// The control that gets a press on this widget: its own, or the nearest above. Null if there is none.
Component* ControlOf(const Component* widget);
/// The drag handler that takes a press on this widget from its control as it lands, as a list that still coasts or
/// springs back takes the touch that stops it: the press then clicks nothing. Null if the control gets it.
Component* CatcherOf(const Component* widget);

/// Follows each pointer from its press to its release, and tells the controls and drag handlers concerned. They may
/// change or destroy anything in answer.
class PointerRouter {
public:
    /// In canvas units.
    static constexpr float DragThreshold = 20;
    static constexpr float LongPressSeconds = 0.5f;

    explicit PointerRouter(const CanvasSystem& canvases) : _canvases(canvases) {}

    void Route(const InputEvent& event);
    void Advance(float seconds);

private:
    struct Press {
        PointerEvent Pointer;
        Handle<Component> Hit;
        Handle<Component> Control;
        Handle<Component> Dragged;
        float Seconds = 0;
        bool IsInside = true;
        bool HasMoved = false;
        bool MayClick = true;
    };

    void Begin(const InputEvent& event);
    void Move(Press& press, Vec2 screenPosition);
    void End(int pointerId, bool mayClick);
    void TurnWheel(const InputEvent& event) const;
    void OfferDrag(Press& press, bool isLanding);
    Press* Find(int pointerId);

    const CanvasSystem& _canvases;
    std::vector<Press> _presses;
};

} // namespace brackwold
