#pragma once

#include <array>
#include <cstdint>

namespace brackwold {

/// Why the service did not keep, or no longer keeps, an analytics event or a crash report that a game sent.
enum class TelemetryDrop {
    /// It was not well formed, or came in a batch larger than one may be.
    Malformed,
    /// Its account sent more than its share of a minute.
    Account,
    /// The node took as much as it takes in a second, from all accounts together.
    Node,
    /// Its table held as much as the settings keep, and it was among the oldest of the account that held the most of
    /// it, and made room for a new one.
    Full,
};

/// What the service took of the games' telemetry since it started, and what it did not, for the node's metrics. Each
/// array is by KeptKind: analytics events first, crash reports second.
struct TelemetryCounts {
    /// The records that went into their tables: one that its sender sent again, kept already, is not counted again.
    std::array<std::int64_t, 2> Taken{};
    std::array<std::array<std::int64_t, 4>, 2> Dropped{};
};

} // namespace brackwold
