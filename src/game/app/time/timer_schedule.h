#pragma once

#include "base/frame/timing.h"
#include "base/inject/inject.h"

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace brackwold {

class TimeProvider;

/// Wakes the countdown timers when they are due instead of at every record: a timer that waits for its next whole
/// second or for its end costs nothing until then, however many wait. Each kind of time is the time provider's count
/// of it, so a timer that sleeps through many records sees their sum at once, and a jump of the clock wakes whoever
/// it passes. A record that sets a kind of time back (the device clock was set back) wakes every timer of that kind,
/// since what each shows may have to grow.
///
/// At each record the timers that follow every record are woken first, in the order of their bookings, then those
/// that have become due, in the order of their due times. All of them hear it right after the calendar.
class TimerSchedule {
public:
    class Sleeper;

    TimerSchedule();

    double Now(TimeType type) const;
    /// Wakes the sleeper once, at the first record that brings its kind of time to `due`. A due time that is not
    /// later than now stands instead for every record that moves that kind of time, until the sleeper is booked
    /// again or dropped. Replaces the sleeper's earlier booking.
    void Book(Sleeper& sleeper, TimeType type, double due);
    void Drop(Sleeper& sleeper);

    /// How many times a sleeper has been woken since the start: what the timers cost.
    std::uint64_t Wakes() const { return _wakes; }

private:
    /// The due time, then the order of booking, which also makes each key unique.
    using Key = std::pair<double, std::uint64_t>;

    struct Kind {
        std::map<Key, Sleeper*> Due;
        /// In the order of booking. Those dropped while the list is walked leave a gap until the walk ends.
        std::vector<Sleeper*> EveryRecord;
        int Walking = 0;
        bool HasGaps = false;
    };

    void Wake(TimeType type, float delta);
    void WakeEveryRecord(Kind& kind);
    void WakeDue(Kind& kind, double now, bool all);
    void CloseGaps(Kind& kind);

    IDisposer& _disposer = Inject();
    TimeProvider& _time = Inject();
    std::array<Kind, 3> _kinds;
    std::uint64_t _bookings = 0;
    std::uint64_t _wakes = 0;
};

/// What the schedule wakes. It knows its own booking.
class TimerSchedule::Sleeper {
public:
    virtual void Wake() = 0;
    bool IsBooked() const { return _booking.In != nullptr; }

protected:
    Sleeper() = default;
    Sleeper(const Sleeper&) = delete;
    Sleeper& operator=(const Sleeper&) = delete;
    ~Sleeper() = default;

private:
    friend class TimerSchedule;
    struct Booking {
        Kind* In = nullptr;
        bool EveryRecord = false;
        /// The key among the due, or else the place in the list of every record.
        Key At;
        std::size_t Place = 0;
    };
    Booking _booking;
};

} // namespace brackwold
