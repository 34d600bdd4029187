#pragma once

#include "base/inject/inject.h"
#include "game/app/time/i_dispatcher.h"

namespace brackwold {

class Application;
class FrameLoop;
class TimeProvider;

/// Relays the engine's notifications, and advances the time provider before anybody else hears of them.
class Dispatcher final : public IDispatcher {
public:
    Dispatcher();

    Observable<Unit> OnUpdate() const override { return _update; }
    Observable<Unit> OnLateUpdate() const override;
    Observable<bool> OnApplicationFocus() const override;
    Observable<bool> OnApplicationPause() const override { return _pause; }
    Observable<Unit> OnApplicationQuit() const override;

private:
    void RelayFrame();
    void RelayPause(bool isPaused);

    IDisposer& _disposer = Inject();
    Application& _application = Inject();
    FrameLoop& _loop = Inject();
    TimeProvider& _time = Inject();
    Subject<Unit> _update;
    Subject<bool> _pause;
};

} // namespace brackwold
