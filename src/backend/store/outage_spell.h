#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

namespace brackwold {

/// What a store has to know of the failure that a use of its database met.
struct StoreFailure {
    /// A write was refused while reads may still be answered: only a write ends such a spell.
    bool WriteRefused = false;
    /// For want of room (a full disk, or a database server out of memory or connections). Such a spell does not end
    /// with the first write that goes through: a full disk still takes the writes that find room in the pages its files
    /// hold already, and refuses the next that needs a new one.
    bool OutOfRoom = false;
};

/// A store's spells of outage, so that each is told once as it begins and once as it ends, however many uses meet it.
/// A spell in which writes were refused for want of room ends at the first write that goes through once none was
/// refused for a quiet time: a minute, as a node that few games use may go half a minute between the writes that need
/// a new page. Safe to use from every thread.
class OutageSpell {
public:
    static constexpr std::chrono::milliseconds RoomQuietTime{60'000};

    explicit OutageSpell(std::chrono::milliseconds roomQuietTime = RoomQuietTime) : _roomQuietTime(roomQuietTime) {}

    /// Taken as a use begins, and handed to Failed or Succeeded as it ends.
    std::int64_t UseBegins() const { return _turns.load(); }
    /// True when this failure begins a spell: the store then tells of it. A use that began before the last spell ended
    /// (a connection's try that was under way as the database came back) begins none.
    bool Failed(StoreFailure failure, std::int64_t began);
    /// How long the spell lasted, in seconds, when this use ends one: the store then tells of it. A use that began
    /// before the spell (an answer that was on its way as the database went) ends none, so that the next connection
    /// to meet the loss does not count the same outage again.
    std::optional<double> Succeeded(bool writes, std::int64_t began);

    std::int64_t Count() const { return _count.load(); }
    bool Lasts() const { return _lasts.load(); }

private:
    using Clock = std::chrono::steady_clock;

    const std::chrono::milliseconds _roomQuietTime;
    std::mutex _mutex;
    std::atomic<bool> _lasts = false;
    std::atomic<std::int64_t> _count = 0;
    /// Spells begun and ended: what a use saw as it began.
    std::atomic<std::int64_t> _turns = 0;
    Clock::time_point _began;
    bool _writeRefused = false;
    /// The last write refused for want of room during the spell, if one was.
    std::optional<Clock::time_point> _lastOutOfRoom;
};

} // namespace brackwold
