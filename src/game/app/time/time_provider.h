#pragma once

#include "base/inject/inject.h"
#include "game/app/time/i_time_provider.h"

#include <array>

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

    /// The seconds of that kind in every record published so far, summed as they were published. It moves before
    /// anybody hears of the record, so that what starts counting inside a record's notification leaves it out.
    double Counted(TimeType type) const { return _counted[static_cast<std::size_t>(type)]; }

private:
    TimeData RealTimeRecord() const;
    void Publish(const TimeData& time);
    void FollowCalendar(DateTimeOffset now);

    IDisposer& _disposer = Inject();
    IClock& _clock = Inject();
    FrameLoop& _loop = Inject();
    ReactiveProperty<TimeData> _record;
    ReactiveProperty<DateTimeOffset> _hourly;
    ReactiveProperty<DateTimeOffset> _utcDate;
    ReactiveProperty<DateTimeOffset> _localDate;
    std::array<double, 3> _counted{};
};

} // namespace brackwold
