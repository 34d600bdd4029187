#include "backend/store/full_database.h"

#include "base/log/log.h"

namespace brackwold {

bool IsFullDatabase(std::string_view failure) {
    // SQLSTATE 53300, in the database's words for the connection beyond max_connections, and for one beyond what it
    // leaves to those that may take the reserved ones.
    return failure.find("too many clients") != std::string_view::npos ||
           failure.find("remaining connection slots are reserved") != std::string_view::npos;
}

void FullDatabaseNote::Failed(std::string_view failure) {
    if (IsFullDatabase(failure) && !_told.exchange(true))
        LogWarning("{}: {}", _what, failure);
}

} // namespace brackwold
