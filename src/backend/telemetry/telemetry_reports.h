#pragma once

#include "backend/protocol/telemetry_messages.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

struct KeptRecord;

/// What the operators ask of the kept analytics events, as `brackwold-server events` prints it. Days are UTC dates
/// ("2026-12-31") of the events' own times; players are told apart by their accounts.
struct EventsSummary {
    struct ByName {
        std::string Day;
        std::string Name;
        std::int64_t Events = 0;
        std::int64_t Players = 0;
    };
    struct ByDay {
        std::string Day;
        std::int64_t Sessions = 0;
        /// The players who played that day: each adds one to their days played.
        std::int64_t Players = 0;
    };
    /// How many players reached a step of the tutorial or of the first chapters.
    struct Step {
        std::string Name;
        std::int64_t Players = 0;
    };

    std::vector<ByName> Names;
    std::vector<ByDay> Days;
    std::vector<Step> Funnel;
};

/// The chapters after the tutorial (chapter 0) that the funnel follows.
inline constexpr int FunnelChapters = 5;

/// The events by name and day (of one name, unless it is empty), the sessions and players by day, and the funnel: the
/// tutorial's waves started, the tutorial finished, and each of the first chapters started and finished, in normal
/// mode.
EventsSummary SummarizeEvents(const std::vector<KeptRecord>& events, std::string_view name);

/// The reports of one signature.
struct CrashGroup {
    std::string Signature;
    std::int64_t Reports = 0;
    std::int64_t Players = 0;
    std::int64_t FirstMs = 0;
    std::int64_t LastMs = 0;
    /// Each build that sent one, in the order first met.
    std::vector<std::string> Builds;
    CrashReportDto Newest;
};

/// Most reports first; a report that does not read is left out.
std::vector<CrashGroup> GroupCrashReports(const std::vector<KeptRecord>& reports);

/// The UTC date of a time in ms.
std::string UtcDay(std::int64_t ms);

} // namespace brackwold
