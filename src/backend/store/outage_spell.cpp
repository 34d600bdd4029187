/*
 * Tracks one outage at a time under a mutex: failures open or extend it, and a success closes it
 * once its quiet times have passed. The turn counter steps at both ends, so it is odd while a
 * spell lasts, and a success carrying another number is ignored.
 */
#include "backend/store/outage_spell.h"

namespace brackwold {

OutageNews OutageSpell::Failed(StoreFailure failure, std::int64_t began) {
    const std::scoped_lock lock(_mutex);
    const Clock::time_point now = Clock::now();
    // A use begun at turn 0 that fails at turn 2, after a whole spell, opens no second one.
    if (!_lasts && began != _turns)
        return OutageNews::None;
    const bool begins = !_lasts.exchange(true);
    if (begins) {
        ++_count;
        ++_turns;
        _began = now;
        _writeRefused = false;
        _lastOutOfRoom.reset();
        _cause = failure.Cause.value_or(OutageCause::Gone);
    }
    _lastFailed = now;
    _answers = false;
    _writeRefused = _writeRefused || failure.WriteRefused;
    if (failure.OutOfRoom)
        _lastOutOfRoom = now;
    if (begins)
        return OutageNews::Begins;
    if (!failure.Cause || *failure.Cause == _cause)
        return OutageNews::None;
    _cause = *failure.Cause;
    return OutageNews::CauseChanges;
}

std::optional<double> OutageSpell::Succeeded(bool writes, std::int64_t began) {
    // Spares the usual success the mutex; what it reads is checked again under the lock.
    if (!_lasts.load(std::memory_order_relaxed))
        return std::nullopt;
    const std::scoped_lock lock(_mutex);
    const Clock::time_point now = Clock::now();
    if (!_lasts.load() || began != _turns.load() || (_writeRefused && !writes) ||
        (_lastOutOfRoom && now - *_lastOutOfRoom < _times.RoomQuiet))
        return std::nullopt;
    _answers = true;
    if (now - _lastFailed < _times.Held)
        return std::nullopt;
    _lasts = false;
    ++_turns;
    return std::chrono::duration<double>(now - _began).count();
}

} // namespace brackwold
