#pragma once

#include "base/records/record.h"
#include "base/time/date_time_offset.h"

#include <cstdint>
#include <optional>

namespace brackwold {

/// An endless schedule: from `FirstStartTicks` on, period after period, each of `GapDays` off and then `LengthDays`
/// of event. Period k has the id `FirstId` + k and the k-th of the authored events (in turn) as its content, so the
/// baked default bundles never run dry. Periods before the first do not exist.
struct ScheduleDateRule {
    std::int64_t FirstStartTicks = 0;
    int GapDays = 0;
    int LengthDays = 7;
    int FirstId = 1;
    RECORD(ScheduleDateRule, FirstStartTicks, GapDays, LengthDays, FirstId);

    struct Occurrence {
        int Id = 0;
        /// Into the authored events, taken in turn.
        std::size_t Template = 0;
        DateTimeOffset Start;
        DateTimeOffset End;
    };

    std::int64_t PeriodTicks() const { return std::int64_t{GapDays + LengthDays} * TimeSpan::TicksPerDay; }
    Occurrence At(std::int64_t period, std::size_t templates) const {
        const std::int64_t begin = FirstStartTicks + period * PeriodTicks();
        return {.Id = FirstId + static_cast<int>(period),
                .Template = static_cast<std::size_t>(period) % templates,
                .Start = DateTimeOffset::FromTicks(begin + std::int64_t{GapDays} * TimeSpan::TicksPerDay),
                .End = DateTimeOffset::FromTicks(begin + PeriodTicks())};
    }
    /// The period that has not ended at `now` (its event may still wait in the gap).
    std::optional<Occurrence> Current(DateTimeOffset now, std::size_t templates) const {
        if (templates == 0 || PeriodTicks() <= 0)
            return std::nullopt;
        const std::int64_t since = now.UtcTicks() - FirstStartTicks;
        return At(since < 0 ? 0 : since / PeriodTicks(), templates);
    }
    std::optional<Occurrence> ById(int id, std::size_t templates) const {
        if (templates == 0 || PeriodTicks() <= 0 || id < FirstId)
            return std::nullopt;
        return At(id - FirstId, templates);
    }
};

} // namespace brackwold
