#pragma once

#include "game/app/resets/reset_watch.h"
#include "game/app/time/i_countdown_timer.h"

namespace brackwold {

class IFlagsPersistence;
class IServerTimeProvider;

/// Compares each server time with the latest day that the savegame has seen. It must be started before the flags, which
/// raise that day when they hear of the same time.
class ServerResetWatch final : public ResetWatch {
public:
    using ResetWatch::ResetWatch;

    void Start() override;
    const ReactiveProperty<double>& SecondsToReset() const override;

private:
    DateTimeOffset Now() const override;
    void Check();

    IDisposer& _disposer = Inject();
    IServerTimeProvider& _serverTime = Inject();
    IFlagsPersistence& _flags = Inject();
    ICountdownTimerFactory& _timers = Inject();
    ICountdownTimer& _timer = _timers.Create(TimeType::Real, _disposer);
};

} // namespace brackwold
