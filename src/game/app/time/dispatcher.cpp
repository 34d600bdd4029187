/*
 * Turns the frame loop's and the application's events into the streams the game listens to.
 * Updates and pauses are relayed so that the time provider moves first; the other streams are
 * passed on directly.
 */
#include "game/app/time/dispatcher.h"

#include "base/frame/frame_loop.h"
#include "engine/application.h"
#include "game/app/time/time_provider.h"

namespace brackwold {

Dispatcher::Dispatcher() {
    _loop.Every(FramePhase::Update).Subscribe([this] { RelayFrame(); }).AddTo(_disposer);
    _application.OnPauseChanged().Subscribe([this](bool isPaused) { RelayPause(isPaused); }).AddTo(_disposer);
}

void Dispatcher::RelayFrame() {
    // Must come before the relay, so that update listeners read this frame's time.
    _time.Update();
    _update.OnNext();
}

void Dispatcher::RelayPause(bool isPaused) {
    // Only a return from pause resumes the time, and before listeners hear of it.
    if (!isPaused)
        _time.Resume();
    _pause.OnNext(isPaused);
}

Observable<Unit> Dispatcher::OnLateUpdate() const {
    return _loop.Every(FramePhase::LateUpdate);
}

Observable<bool> Dispatcher::OnApplicationFocus() const {
    return _application.OnFocusChanged();
}

Observable<Unit> Dispatcher::OnApplicationQuit() const {
    return _application.OnQuitting();
}

} // namespace brackwold
