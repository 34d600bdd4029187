#pragma once

#include "game/app/resets/reset_watch.h"

namespace brackwold {

class ITimeProvider;

/// Follows the device's clock, frame by frame. A day is announced once, also if the clock is set back and forth.
class DeviceResetWatch final : public ResetWatch {
public:
    using ResetWatch::ResetWatch;

    void Start() override;
    const ReactiveProperty<double>& SecondsToReset() const override { return _secondsToReset; }

private:
    DateTimeOffset Now() const override;
    void Check();

    IDisposer& _disposer = Inject();
    ITimeProvider& _time = Inject();
    ReactiveProperty<double> _secondsToReset{SecondsToBoundary()};
    DateOnly _lastDate = LocalDateOf(Now());
};

} // namespace brackwold
