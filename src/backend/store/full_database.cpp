/*
 * Warns once a spell of a full database: Connected only notes the time, and Failed judges by it
 * whether the last spell had ended.
 */
#include "backend/store/full_database.h"

#include "backend/store/outage_spell.h"
#include "base/log/log.h"

#include <utility>

namespace brackwold {

void FullDatabaseNote::Failed(std::string_view failure, bool full) {
    const std::scoped_lock lock(_mutex);
    if (_connected && Clock::now() - *_connected >= OutageTimes{}.Held)
        _told = false;
    _connected.reset();
    // Only a full database reaches the exchange, so other failures leave the warning still to be
    // given.
    if (full && !std::exchange(_told, true))
        LogWarning("{}: {}", _what, failure);
}

void FullDatabaseNote::Connected() {
    const std::scoped_lock lock(_mutex);
    _connected = Clock::now();
}

} // namespace brackwold
