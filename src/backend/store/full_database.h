#pragma once

// A database that holds as many connections as it allows (PostgreSQL's max_connections) refuses every new one until
// one ends. What the store's log says of it names what an operator changes, since nothing else in the node's log would.

#include <atomic>
#include <string_view>

namespace brackwold {

/// Whether a failure to connect tells of a database that holds as many connections as it allows.
bool IsFullDatabase(std::string_view failure);

/// What an operator changes then, to follow the failure.
inline constexpr std::string_view FullDatabaseAdvice =
    "the database holds as many connections as it allows: lower DatabaseConnections in the settings of its nodes, "
    "or raise the database's max_connections";

/// Tells the log, once until the connection is made again, that a connection of the change channel finds the database
/// full. The calls may still be answered meanwhile, on connections made before, so nothing else would say so.
class FullDatabaseNote {
public:
    /// `what` says which connection failed and what the node misses meanwhile.
    explicit FullDatabaseNote(const char* what) : _what(what) {}
    /// After a connection failed, with the failure.
    void Failed(std::string_view failure);
    void Connected() { _told = false; }

private:
    const char* _what;
    std::atomic<bool> _told = false;
};

} // namespace brackwold
