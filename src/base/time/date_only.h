#pragma once

#include "base/time/date_time_offset.h"

#include <compare>
#include <string>

namespace brackwold {

/// A calendar day, without a time or a zone. It is stored as its number of days since the start of year 1.
class DateOnly {
public:
    static constexpr int MinDayNumber = 0;
    static constexpr int MaxDayNumber = 3'652'058;

    constexpr DateOnly() = default;
    DateOnly(int year, int month, int day) : _dayNumber(DateTimeOffset(year, month, day).DayNumber()) {}

    static DateOnly MinValue() { return {}; }
    static DateOnly MaxValue() { return FromDayNumber(MaxDayNumber); }

    /// Throws std::out_of_range outside the years 1 to 9999.
    static DateOnly FromDayNumber(std::int64_t dayNumber);

    /// The day on the value's own clock. For the player's day, convert with IClock::ToLocal first.
    static DateOnly FromDateTimeOffset(DateTimeOffset time) { return FromDayNumber(time.DayNumber()); }

    constexpr int DayNumber() const { return _dayNumber; }
    int Year() const { return Midnight().Year(); }
    int Month() const { return Midnight().Month(); }
    int Day() const { return Midnight().Day(); }
    int DayOfYear() const { return Midnight().DayOfYear(); }
    DayOfWeek Weekday() const { return Midnight().Weekday(); }

    /// When the day begins on a clock at `offset`.
    DateTimeOffset Midnight(TimeSpan offset = {}) const {
        return DateTimeOffset::FromTicks(_dayNumber * TimeSpan::TicksPerDay, offset);
    }

    DateOnly AddDays(int count) const { return FromDayNumber(std::int64_t{_dayNumber} + count); }
    DateOnly AddMonths(int count) const { return FromDateTimeOffset(Midnight().AddMonths(count)); }
    DateOnly AddYears(int count) const { return FromDateTimeOffset(Midnight().AddYears(count)); }

    /// Month, day and year: 12/31/2024.
    std::string ToString() const;
    int ToStored() const { return _dayNumber; }
    static DateOnly FromStored(int dayNumber) { return FromDayNumber(dayNumber); }

    constexpr auto operator<=>(const DateOnly&) const = default;

private:
    int _dayNumber = 0;
};

inline DateOnly GetDateOnly(DateTimeOffset time) {
    return DateOnly::FromDateTimeOffset(time);
}

} // namespace brackwold
