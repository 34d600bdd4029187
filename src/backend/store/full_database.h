#pragma once

// A database that holds as many connections as it allows (PostgreSQL's max_connections) refuses every new one until
// one ends. What the store's log says of it names what an operator changes, since nothing else in the node's log would.

#include "backend/store/i_backend_store.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <string_view>

namespace brackwold {

/// The SQLSTATE of a connection refused for want of a place for it (too_many_connections): beyond max_connections, or
/// beyond what the database leaves to those that may take its reserved places. The code is the same whatever the
/// language of the database's messages.
inline constexpr std::string_view FullDatabaseState = "53300";

/// What an operator changes then, to follow the failure.
inline constexpr std::string_view FullDatabaseAdvice =
    "the database holds as many connections as it allows: lower DatabaseConnections in the settings of its nodes, "
    "or raise the database's max_connections";

/// A connection that the database refused for holding as many as it allows. Its message ends with the advice.
class FullDatabaseOutage : public StoreOutage {
public:
    using StoreOutage::StoreOutage;
};

/// Tells the log, once a spell, that a connection of the change channel finds the database full. The calls may still be
/// answered meanwhile, on connections made before, so nothing else would say so. The spell ends once a connection has
/// held for as long as the store's outages must (OutageTimes' Held): one that the others took back sooner goes on
/// with it.
class FullDatabaseNote {
public:
    /// `what` says which connection failed and what the node misses meanwhile.
    explicit FullDatabaseNote(const char* what) : _what(what) {}
    /// After a connection failed, with the failure and whether it was for a full database.
    void Failed(std::string_view failure, bool full);
    void Connected();

private:
    using Clock = std::chrono::steady_clock;

    const char* _what;
    std::mutex _mutex;
    bool _told = false;
    /// When the connection was last made, until the next one fails: it held at least until then.
    std::optional<Clock::time_point> _connected;
};

} // namespace brackwold
