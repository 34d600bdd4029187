#include "backend/store/full_database.h"

#include "backend/store/outage_spell.h"
#include "base/log/log.h"

#include <utility>

namespace brackwold {

bool IsFullDatabase(std::string_view failure) {
    // SQLSTATE 53300, in the database's words for the connection beyond max_connections, and for one beyond what it
    // leaves to those that may take the reserved ones.
    return failure.find("too many clients") != std::string_view::npos ||
           failure.find("remaining connection slots are reserved") != std::string_view::npos;
}

void FullDatabaseNote::Failed(std::string_view failure) {
    const std::scoped_lock lock(_mutex);
    if (_connected && Clock::now() - *_connected >= OutageTimes{}.Held)
        _told = false;
    _connected.reset();
    if (IsFullDatabase(failure) && !std::exchange(_told, true))
        LogWarning("{}: {}", _what, failure);
}

void FullDatabaseNote::Connected() {
    const std::scoped_lock lock(_mutex);
    _connected = Clock::now();
}

} // namespace brackwold
