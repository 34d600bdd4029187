#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

namespace brackwold {

/// Why the database cannot be used, as far as a failure shows: it is gone (stopped, restarting, out of reach), or it is
/// there and holds as many connections as it allows.
enum class OutageCause { Gone, Full };

/// What a store has to know of the failure that a use of its database met.
struct StoreFailure {
    /// A write was refused while reads may still be answered: only a write ends such a spell.
    bool WriteRefused = false;
    /// For want of room (a full disk, or a database server out of memory or connections). Such a spell does not end
    /// with the first write that goes through: a full disk still takes the writes that find room in the pages its files
    /// hold already, and refuses the next that needs a new one.
    bool OutOfRoom = false;
    /// What the failure shows of the cause, when it shows it: a connection that the database refused does, while a
    /// session that ended under a use does not, as the database may be stopping or another client may have ended it
    /// to make room. A spell begun by a failure that shows none is taken for the database gone.
    std::optional<OutageCause> Cause;
};

/// What a failure is news of, for the store to tell.
enum class OutageNews {
    None,
    /// A spell begins.
    Begins,
    /// The spell goes on for another cause: a full database that then stops, or one that comes back full.
    CauseChanges,
};

/// How long a spell's end waits. A node takes these; a store's tests give shorter ones, as they cannot wait so long.
struct OutageTimes {
    /// How long no write must have been refused for want of room before a spell of such refusals ends: a minute, as
    /// a node that few games use may go half a minute between the writes that need a new page.
    std::chrono::milliseconds RoomQuiet{60'000};
    /// How long the node must have held its database, no use failing, before any spell ends. The sessions that a
    /// restart or another client ends go one by one, and other clients of a full database (other nodes, a pooler, a
    /// tool) take each place as it comes free and may end sessions to take theirs: a connection of the node that got
    /// through for a second or two came and went with them, and the node is as short of its database as before. Told,
    /// counted and shown by /ready each time, one database kept full would read as many outages, and a balancer would
    /// take the node out and back in with each. Five seconds span such comings and goings, and keep a node that has its
    /// database again out of a balancer no longer than the balancer's own count of good answers does; the calls are
    /// answered meanwhile.
    std::chrono::milliseconds Held{5'000};
};

/// A store's spells of outage, so that each is told once as it begins, once as its cause changes and once as it ends,
/// however many uses meet it. A spell ends at the first use that goes through once none has failed for the times' Held;
/// one in which writes were refused for want of room, at the first write that goes through once none was refused for
/// their RoomQuiet too. Safe to use from every thread.
class OutageSpell {
public:
    explicit OutageSpell(OutageTimes times = {}) : _times(times) {}

    /// Taken as a use begins, and handed to Failed or Succeeded as it ends.
    std::int64_t UseBegins() const { return _turns.load(); }
    /// Whether this failure begins a spell, or shows it going on for another cause: the store then tells of it. A use
    /// that began before the last spell ended (a connection's try that was under way as the database came back) is
    /// news of neither.
    OutageNews Failed(StoreFailure failure, std::int64_t began);
    /// How long the spell lasted, in seconds, when this use ends one: the store then tells of it. A use that began
    /// before the spell (an answer that was on its way as the database went) ends none, so that the next connection
    /// to meet the loss does not count the same outage again.
    std::optional<double> Succeeded(bool writes, std::int64_t began);

    std::int64_t Count() const { return _count.load(); }
    bool Lasts() const { return _lasts.load(); }
    /// Whether the database answered the last use that tells: false from a failure that begins or continues a spell,
    /// true again from the first use during it that goes through as one that ends it would, however short a while the
    /// database has been held (a read does not tell, in a spell of refused writes). A spell lasts on for its Held;
    /// this says at once that the database answers again.
    bool Answers() const { return _answers.load(); }

private:
    using Clock = std::chrono::steady_clock;

    const OutageTimes _times;
    std::mutex _mutex;
    std::atomic<bool> _lasts = false;
    std::atomic<bool> _answers = true;
    std::atomic<std::int64_t> _count = 0;
    /// Spells begun and ended: what a use saw as it began.
    std::atomic<std::int64_t> _turns = 0;
    Clock::time_point _began;
    /// The last use that failed during the spell.
    Clock::time_point _lastFailed;
    bool _writeRefused = false;
    /// The cause that the spell was last told with.
    OutageCause _cause = OutageCause::Gone;
    /// The last write refused for want of room during the spell, if one was.
    std::optional<Clock::time_point> _lastOutOfRoom;
};

} // namespace brackwold
