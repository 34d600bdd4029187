/*
 * Keeps each kind of time's sleepers in two collections: a map sorted by due time, and a list of
 * those woken whenever that time moves. A published record goes through the kinds one after
 * another and wakes from the list first, then from the map. Sleepers may book and drop from inside
 * their own wake, so both walks are written to bear changes under way. The schedule holds plain
 * pointers and a sleeper's destructor does not drop its booking, so a sleeper must be dropped
 * before it is destroyed.
 */
#include "game/app/time/timer_schedule.h"

#include "game/app/time/time_provider.h"

#include <algorithm>
#include <cmath>

namespace brackwold {

namespace {

constexpr std::array Kinds{TimeType::Scaled, TimeType::Unscaled, TimeType::Real};

// The enum's value is the index into arrays of three, so the kinds must keep the values 0 to 2.
std::size_t IndexOf(TimeType type) {
    return static_cast<std::size_t>(type);
}

} // namespace

TimerSchedule::TimerSchedule() {
    _time.OnUpdate()
        .Changes()
        .Subscribe([this](const TimeData& time) {
            for (const TimeType type : Kinds)
                Wake(type, time.GetDeltaTime(type));
        })
        .AddTo(_disposer);
}

// During a record's notification this already includes that record's delta.
double TimerSchedule::Now(TimeType type) const {
    return _time.Counted(type);
}

void TimerSchedule::Book(Sleeper& sleeper, TimeType type, double due) {
    Kind& kind = _kinds[IndexOf(type)];
    const bool everyRecord = due <= Now(type);
    Sleeper::Booking& booking = sleeper._booking;
    // Booking again for every record keeps the sleeper's place in the order; dropping first would
    // send it to the back.
    if (everyRecord && booking.In == &kind && booking.EveryRecord)
        return;
    Drop(sleeper);
    booking.In = &kind;
    booking.EveryRecord = everyRecord;
    if (everyRecord) {
        booking.Place = kind.EveryRecord.size();
        kind.EveryRecord.push_back(&sleeper);
    } else {
        // The running number settles ties: of two sleepers due at 12.0, the one booked third wakes
        // before the one booked eighth.
        booking.At = {due, _bookings++};
        kind.Due.emplace(booking.At, &sleeper);
    }
}

void TimerSchedule::Drop(Sleeper& sleeper) {
    Sleeper::Booking& booking = sleeper._booking;
    Kind* kind = booking.In;
    if (!kind)
        return;
    booking.In = nullptr;
    if (!booking.EveryRecord) {
        kind->Due.erase(booking.At);
        return;
    }
    // During a walk the slot is only emptied, since closing it would shift the later sleepers and
    // make the walk skip one.
    kind->EveryRecord[booking.Place] = nullptr;
    kind->HasGaps = true;
    if (kind->Walking == 0)
        CloseGaps(*kind);
}

void TimerSchedule::Wake(TimeType type, float delta) {
    // A record that leaves this kind of time where it was wakes nobody; one that sets it back wakes everybody.
    if (delta == 0)
        return;
    Kind& kind = _kinds[IndexOf(type)];
    WakeEveryRecord(kind);
    const double now = Now(type);
    if (!kind.Due.empty() && (delta < 0 || kind.Due.begin()->first.first <= now))
        WakeDue(kind, now, delta < 0);
}

void TimerSchedule::WakeEveryRecord(Kind& kind) {
    // Those booked during the walk are left for the next record.
    ++kind.Walking;
    // The walk goes by index and a count fixed beforehand: a booking made in a wake may reallocate
    // the vector, and lands beyond the count.
    for (std::size_t place = 0, count = kind.EveryRecord.size(); place < count; ++place) {
        if (Sleeper* sleeper = kind.EveryRecord[place]) {
            ++_wakes;
            sleeper->Wake();
        }
    }
    if (--kind.Walking == 0 && kind.HasGaps)
        CloseGaps(kind);
}

// The keys are copied first because a wake may change the map. A sleeper dropped meanwhile is no
// longer found, and one booked again has a new key, so neither is woken through its old one.
void TimerSchedule::WakeDue(Kind& kind, double now, bool all) {
    std::vector<Key> due;
    for (const auto& [key, sleeper] : kind.Due) {
        if (!all && key.first > now)
            break;
        due.push_back(key);
    }
    // A sleeper may drop or book others as it wakes; those that it books wait for a later record.
    for (const Key& key : due) {
        const auto found = kind.Due.find(key);
        if (found == kind.Due.end())
            continue;
        Sleeper& sleeper = *found->second;
        kind.Due.erase(found);
        // Cleared before the wake, so that the sleeper counts as unbooked and can book itself
        // anew.
        sleeper._booking.In = nullptr;
        ++_wakes;
        sleeper.Wake();
    }
}

// Each place is renumbered, as `Drop` uses it to find the slot to empty.
void TimerSchedule::CloseGaps(Kind& kind) {
    std::erase(kind.EveryRecord, nullptr);
    for (std::size_t place = 0; place < kind.EveryRecord.size(); ++place)
        kind.EveryRecord[place]->_booking.Place = place;
    kind.HasGaps = false;
}

} // namespace brackwold
