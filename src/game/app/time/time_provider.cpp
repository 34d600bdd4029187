/*
 * Builds a time record from the device's clock and the frame loop, adds its deltas to the running
 * counts and then publishes it. The next record measures its real delta from the one before, so
 * the records form a chain in which no real time is lost or counted twice. The calendar properties
 * are derived from each published record.
 */
#include "game/app/time/time_provider.h"

#include "base/frame/frame_loop.h"
#include "base/time/i_clock.h"

namespace brackwold {

TimeProvider::TimeProvider() : _record({.UtcNow = _clock.UtcNow(), .RealtimeSinceStartup = RealtimeSinceStartup()}) {
    _record.Subscribe([this](const TimeData& time) { FollowCalendar(time.UtcNow); }).AddTo(_disposer);
}

// Unscaled time takes the clock's delta here, not the frame loop's own unscaled one.
void TimeProvider::Update() {
    TimeData time = RealTimeRecord();
    time.DeltaTime = DeltaTime();
    time.UnscaledDeltaTime = time.RealDeltaTime;
    Publish(time);
}

// After 30 seconds away, real time moves by 30 while the scaled and unscaled deltas stay 0; the
// next frame then measures from this record.
void TimeProvider::Resume() {
    Publish(RealTimeRecord());
}

void TimeProvider::Publish(const TimeData& time) {
    for (const TimeType type : {TimeType::Scaled, TimeType::Unscaled, TimeType::Real})
        _counted[static_cast<std::size_t>(type)] += time.GetDeltaTime(type);
    _record.SetAndForceNotify(time);
}

// `UtcNow()` is still the previous record's time, so this has to run before the new one is stored.
TimeData TimeProvider::RealTimeRecord() const {
    const DateTimeOffset now = _clock.UtcNow();
    return {.UtcNow = now,
            .RealtimeSinceStartup = RealtimeSinceStartup(),
            .RealDeltaTime = static_cast<float>((now - UtcNow()).TotalSeconds())};
}

void TimeProvider::FollowCalendar(DateTimeOffset now) {
    // Whole hours are compared: 10:05 to 10:50 changes nothing, 10:59 to 11:00 does, and so does a
    // clock set back from 11:00 to 10:59.
    if (now.UtcTicks() / TimeSpan::TicksPerHour != _hourly.Value().UtcTicks() / TimeSpan::TicksPerHour)
        _hourly.Set(now);
    _utcDate.Set(now.Date());

    // The day is compared, not the instant, which moves when summer time begins or ends.
    const DateTimeOffset local = _clock.ToLocal(now);
    if (local.DayNumber() != _localDate.Value().DayNumber())
        _localDate.SetAndForceNotify(local.Date());
}

float TimeProvider::DeltaTime() const {
    return _loop.DeltaTime();
}

float TimeProvider::UnscaledDeltaTime() const {
    return _loop.UnscaledDeltaTime();
}

float TimeProvider::RealtimeSinceStartup() const {
    return static_cast<float>(_loop.Time(TimeType::Real));
}

} // namespace brackwold
