#pragma once

#include "base/records/record.h"
#include "base/time/date_time_offset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brackwold {

/// The analytics state that outlives a restart: sessions, the event counter, days played.
struct AnalyticsSavegame {
    static constexpr const char* SectionKey = "Analytics";

    /// The last moment the player was known to be in the game; the session time-out counts from it.
    DateTimeOffset SessionTimeoutStartedUtc;
    /// 0 until the first session.
    int LastSessionNumber = 0;
    /// The id of the next event. It wraps at its limit.
    std::uint32_t LastSequentialId = 0;
    DateTimeOffset LoggedStartedUtc;
    int LoggedDays = 0;
    std::string AbTestGroup;
    /// Event types by number, each once.
    std::vector<int> EventsAlreadySentOnce;
    RECORD(AnalyticsSavegame, SessionTimeoutStartedUtc, LastSessionNumber, LastSequentialId, LoggedStartedUtc,
           LoggedDays, AbTestGroup, EventsAlreadySentOnce);
};

} // namespace brackwold
