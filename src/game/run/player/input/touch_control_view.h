#pragma once

#include "base/reactive/subject.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/scene/component.h"
#include "game/run/player/input/i_joystick.h"
#include "game/run/player/input/touch_control_info.h"

#include <set>

namespace brackwold {

class Application;
class Label;
class Screen;
class Widget;

NAMED_ENUM(TouchVisibilityMode, AlwaysOn, VisibleOnTouch);

/// The floating joystick, and the screen-sized area below the HUD that takes its touches. Points are screen points.
class TouchControlView final : public Component, public IPointerHandler, public IJoystick {
public:
    /// The first finger down and the last one up.
    Observable<Unit> OnTouchStarted() const { return _onTouchStarted; }
    Observable<Unit> OnTouchEnded() const { return _onTouchEnded; }
    bool TouchInProgress() const override { return !_touches.empty(); }

    /// Shows or hides the ring.
    void SetVisible(bool visible);
    /// Shows or hides everything, so that no touch is taken either.
    void SetIsVisible(bool visible) { SetActive(visible); }
    void SetTutorialBubbleVisible(bool visible) override { _tutorialBubble->SetActive(visible); }
    /// A line for trying input out. It is empty in play.
    void SetDebugText(std::string_view text);
    void SetTouchVisibilityMode(TouchVisibilityMode mode);

    /// With no point, the ring goes back to its resting place.
    void CenterOn(std::optional<Vec2> point);
    void Drag(Vec2 point);
    void SetDirection(Direction direction);
    /// How far the knob can travel, in canvas units.
    float Radius() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Awake() override;
    void OnDisable() override { EndTouches(); }
    void EndTouches();
    void RefreshVisibility();

    Application& _application = Inject();
    Screen& _screen = Inject();
    Widget* _grpControl = nullptr;
    Widget* _grpDirection = nullptr;
    /// Clockwise from the top right.
    std::vector<Node*> _lights;
    Node* _tutorialBubble = nullptr;
    Label* _debugText = nullptr;

    std::set<int> _touches;
    Subject<Unit> _onTouchStarted;
    Subject<Unit> _onTouchEnded;
    TouchVisibilityMode _touchVisibilityMode = TouchVisibilityMode::AlwaysOn;

    COMPONENT(TouchControlView, _grpControl, _grpDirection, _lights, _tutorialBubble, _debugText);
};

} // namespace brackwold
