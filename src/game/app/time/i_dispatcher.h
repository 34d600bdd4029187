#pragma once

#include "base/reactive/observable.h"

namespace brackwold {

/// The frame and the application's life cycle as streams. The time provider is always told first.
class IDispatcher {
public:
    virtual ~IDispatcher() = default;

    virtual Observable<Unit> OnUpdate() const = 0;
    virtual Observable<Unit> OnLateUpdate() const = 0;
    virtual Observable<bool> OnApplicationFocus() const = 0;
    /// True on going to the background, false on coming back.
    virtual Observable<bool> OnApplicationPause() const = 0;
    virtual Observable<Unit> OnApplicationQuit() const = 0;

    Observable<Unit> OnApplicationPauseEnter() const { return OnApplicationPause().IfTrue().AsUnit(); }
    Observable<Unit> OnApplicationPauseExit() const { return OnApplicationPause().IfFalse().AsUnit(); }
};

} // namespace brackwold
