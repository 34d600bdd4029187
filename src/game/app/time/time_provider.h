#pragma once

#include "base/inject/inject.h"
#include "game/app/time/i_time_provider.h"

namespace brackwold {

class FrameLoop;
class IClock;

/// Publishes one time record a frame, when the dispatcher tells it to.
class TimeProvider final : public ITimeProvider {
public:
    TimeProvider();

    void Update();
    /// Publishes the time spent in the background, which only real time counts.
    void Resume();

    float DeltaTime() const override;
    float UnscaledDeltaTime() const override;
    float RealtimeSinceStartup() const override;
    DateTimeOffset UtcNow() const override { return _record.Value().UtcNow; }
    const ReactiveProperty<TimeData>& OnUpdate() const override { return _record; }
    const ReactiveProperty<DateTimeOffset>& UtcNowHourly() const override { return _hourly; }
    const ReactiveProperty<DateTimeOffset>& UtcDateOnly() const override { return _utcDate; }
    const ReactiveProperty<DateTimeOffset>& LocalDateOnly() const override { return _localDate; }

private:
    TimeData RealTimeRecord() const;
    void FollowCalendar(DateTimeOffset now);

    IDisposer& _disposer = Inject();
    IClock& _clock = Inject();
    FrameLoop& _loop = Inject();
    ReactiveProperty<TimeData> _record;
    ReactiveProperty<DateTimeOffset> _hourly;
    ReactiveProperty<DateTimeOffset> _utcDate;
    ReactiveProperty<DateTimeOffset> _localDate;
};

} // namespace brackwold
