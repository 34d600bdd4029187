#include "game/run/player/input/touch_control_view.h"

#include "engine/application.h"
#include "engine/canvas/widget.h"
#include "engine/input/screen.h"
#include "engine/text/label.h"

namespace brackwold {

void TouchControlView::Awake() {
    SetDirection(Direction::None);
    _application.OnPauseChanged().Subscribe([this] { EndTouches(); }).AddTo(Lifetime());
}

void TouchControlView::SetDebugText(std::string_view text) {
    _debugText->SetText(std::string(text));
}

void TouchControlView::SetVisible(bool visible) {
    _grpControl->SetActive(visible);
}

void TouchControlView::SetTouchVisibilityMode(TouchVisibilityMode mode) {
    _touchVisibilityMode = mode;
    RefreshVisibility();
}

void TouchControlView::CenterOn(std::optional<Vec2> point) {
    _grpDirection->SetOffset({});
    _grpControl->SetOffset({});
    if (point) {
        _grpControl->RebuildLayout();
        _grpControl->SetPosition(_screen.ToCanvas(*point));
    }
}

void TouchControlView::Drag(Vec2 point) {
    _grpDirection->SetOffset(_grpControl->GetNode().ToLocal(_screen.ToCanvas(point)).ClampedTo(Radius()));
}

void TouchControlView::SetDirection(Direction direction) {
    // Each light lies on a diagonal, and also shines for the two directions beside that.
    constexpr int DirectionCount = 8;
    int firstLit = static_cast<int>(Direction::Up);
    for (Node* light : _lights) {
        const int steps = (static_cast<int>(direction) - firstLit + DirectionCount) % DirectionCount;
        light->SetActive(direction != Direction::None && steps <= 2);
        firstLit += 2;
    }
}

float TouchControlView::Radius() const {
    return _grpControl->Width() / 2;
}

void TouchControlView::OnPointerDown(const PointerEvent& event) {
    _touches.insert(event.PointerId);
    if (_touches.size() == 1)
        _onTouchStarted.OnNext();
    RefreshVisibility();
}

void TouchControlView::OnPointerUp(const PointerEvent& event) {
    _touches.erase(event.PointerId);
    if (_touches.empty())
        EndTouches();
}

void TouchControlView::EndTouches() {
    _touches.clear();
    _onTouchEnded.OnNext();
    RefreshVisibility();
}

void TouchControlView::RefreshVisibility() {
    _grpControl->SetAlpha(_touchVisibilityMode == TouchVisibilityMode::AlwaysOn || TouchInProgress() ? 1 : 0);
}

} // namespace brackwold
