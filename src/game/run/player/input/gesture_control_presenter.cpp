/*
 * Listens to the gesture stream and writes each name to the touch view, while a cancellable wait
 * blanks it afterwards. A new gesture drops the wait before it, so of two swipes 0.2 seconds apart
 * the second name stays until 0.7 seconds after the first.
 */
#include "game/run/player/input/gesture_control_presenter.h"

#include "base/tasks/waits.h"
#include "game/run/player/input/gesture_input_model.h"
#include "game/run/player/input/touch_control_view.h"

namespace brackwold {

namespace {

constexpr float ShowSeconds = 0.5f;

std::string_view NameOf(Gesture gesture) {
    switch (gesture) {
    case Gesture::Left: return "Swipe Left";
    case Gesture::Right: return "Swipe Right";
    case Gesture::Up: return "Swipe Up";
    case Gesture::Down: return "Swipe Down";
    case Gesture::Tap: return "Tap";
    }
    return "";
}

} // namespace

void GestureControlPresenter::Initialize() {
    _gestures.OnGesture().Subscribe([this](Gesture gesture) { Show(NameOf(gesture)); }).AddTo(_disposer);
}

void GestureControlPresenter::Show(std::string_view text) {
    _shown.Clear();
    _view.SetDebugText(text);
    ClearLater(_shown.Token()).Forget();
}

Task<> GestureControlPresenter::ClearLater(CancellationToken token) {
    co_await AwaitSeconds(ShowSeconds, token);
    // Without this check, a cancelled wait that came back could blank a newer name.
    token.ThrowIfCancellationRequested();
    _view.SetDebugText("");
}

void InstallGestureControl(Container& container) {
    container.BindInterfacesAsSingleTo<GestureInputModel>();
    container.BindInterfacesAsSingleTo<GestureControlPresenter>();
}

} // namespace brackwold
