/*
 * Carries the release's build numbers, the league event's window and two server times in one
 * answer, of which the first two parts may be absent independently of each other.
 */
#pragma once

#include "base/records/record.h"
#include "base/time/date_time_offset.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brackwold {

/// Both are build numbers.
struct ReleaseDto {
    int MinimumVersionRequired = 0;
    int LatestLiveVersion = 0;
    RECORD(ReleaseDto, MinimumVersionRequired, LatestLiveVersion);
};

/// When the league event runs.
struct TimeLimitedEventDto {
    DateTimeOffset EventEndDate;
    DateTimeOffset EventStartDate;
    bool IsEnabled = false;
    bool IsActive = false;
    // A text, where ReleaseDto's versions are whole numbers, so the two cannot be compared
    // directly.
    std::string MinVersion;
    RECORD(TimeLimitedEventDto, EventEndDate, EventStartDate, IsEnabled, IsActive, MinVersion);
};

/// Times are in milliseconds since 1970.
struct ServerSettingsResponse {
    // The type is written with its namespace because the member has the same name, which hides the
    // type inside this struct.
    std::optional<brackwold::ReleaseDto> ReleaseDto;
    std::optional<brackwold::TimeLimitedEventDto> TimeLimitedEventDto;
    std::int64_t ServerTime = 0;
    std::int64_t LastAchievementUpdateTime = 0;
    RECORD(ServerSettingsResponse, ReleaseDto, TimeLimitedEventDto, ServerTime, LastAchievementUpdateTime);
};

} // namespace brackwold
