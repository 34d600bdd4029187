#include "game/run/player/input/touch_control_presenter.h"

#include "game/meta/progress/i_progress_persistence.h"
#include "game/run/player/input/touch_control_model.h"
#include "game/run/player/input/touch_control_view.h"

namespace brackwold {

namespace {

constexpr int LastChapterWithRestingJoystick = 5;

} // namespace

void TouchControlPresenter::Initialize() {
    _view.OnTouchStarted().Subscribe([this] { _model.StartDrag(); }).AddTo(_disposer);
    _view.OnTouchEnded().Subscribe([this] { _model.StopDrag(); }).AddTo(_disposer);
    _model.Center().Subscribe([this](std::optional<Vec2> center) { _view.CenterOn(center); }).AddTo(_disposer);
    _model.InputLocation()
        .Filter([this] { return _model.IsDragging(); })
        .Subscribe([this](Vec2 point) { _view.Drag(point); })
        .AddTo(_disposer);

    if (_config.VisibleLightDirection) {
        const auto light = [this](const TouchControlInfo& info) {
            _view.SetDirection(info.NormalizedDirection.IsZero() ? Direction::None : info.EightDirection);
        };
        _model.TouchControlInfo().Subscribe(light).AddTo(_disposer);
    }

    const bool isExperienced = _progress.GetHighestUnlockedChapter(GameMode::Normal) > LastChapterWithRestingJoystick;
    _view.SetTouchVisibilityMode(isExperienced ? TouchVisibilityMode::VisibleOnTouch : TouchVisibilityMode::AlwaysOn);
}

} // namespace brackwold
