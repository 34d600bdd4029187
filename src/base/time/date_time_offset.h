#pragma once

#include "base/time/time_span.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

int DaysInMonth(int year, int month);

/// An instant between the years 1 and 9999, with the offset from UTC in which its calendar fields are read. It is the
/// only date-time type: a local time is one whose offset came from IClock::ToLocal. Comparisons look at the instant
/// alone, and arithmetic stops at the ends of the range. The default is the earliest instant.
class DateTimeOffset {
public:
    constexpr DateTimeOffset() = default;

    /// The fields are those of a clock at `offset`. Throws std::out_of_range if there is no such date or time.
    DateTimeOffset(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, TimeSpan offset = {});

    static constexpr DateTimeOffset MinValue() { return {}; }
    static DateTimeOffset MaxValue();
    static DateTimeOffset UnixEpoch();

    /// `ticks` count 100 ns since the start of year 1, on a clock at `offset`.
    static DateTimeOffset FromTicks(std::int64_t ticks, TimeSpan offset = {});
    static DateTimeOffset FromUnixTimeSeconds(std::int64_t seconds);
    static DateTimeOffset FromUnixTimeMilliseconds(std::int64_t milliseconds);

    /// Reads ISO 8601. The time may be left out, and so may the offset, which then is zero.
    static std::optional<DateTimeOffset> TryParse(std::string_view text);

    /// ISO 8601 with the offset, such as `2024-03-09T17:05:00.25+01:00`, which is also the stored form.
    std::string ToString() const;
    std::string ToStored() const { return ToString(); }
    static DateTimeOffset FromStored(const std::string& text);

    constexpr std::int64_t UtcTicks() const { return _utcTicks; }
    constexpr std::int64_t Ticks() const { return _utcTicks + _offset.Ticks(); }
    constexpr TimeSpan Offset() const { return _offset; }
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    DayOfWeek Weekday() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(Ticks() % TimeSpan::TicksPerDay); }

    /// Days since the start of year 1, on this value's own clock.
    int DayNumber() const { return static_cast<int>(Ticks() / TimeSpan::TicksPerDay); }

    /// The midnight that began this day, at the same offset.
    DateTimeOffset Date() const { return *this - TimeOfDay(); }

    /// The same instant on another clock.
    DateTimeOffset ToOffset(TimeSpan offset) const;
    DateTimeOffset ToUniversalTime() const { return ToOffset({}); }

    DateTimeOffset AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTimeOffset AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTimeOffset AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTimeOffset AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTimeOffset AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    /// A day that the new month lacks becomes its last day.
    DateTimeOffset AddMonths(int count) const;
    DateTimeOffset AddYears(int count) const { return AddMonths(count * 12); }

    DateTimeOffset operator+(TimeSpan span) const;
    DateTimeOffset operator-(TimeSpan span) const { return *this + -span; }
    DateTimeOffset& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTimeOffset& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr TimeSpan operator-(DateTimeOffset other) const {
        return TimeSpan::FromTicks(_utcTicks - other._utcTicks);
    }
    constexpr bool operator==(const DateTimeOffset& other) const { return _utcTicks == other._utcTicks; }
    constexpr auto operator<=>(const DateTimeOffset& other) const { return _utcTicks <=> other._utcTicks; }

private:
    static DateTimeOffset FromUtc(TimeSpan sinceYearOne, TimeSpan offset);

    std::int64_t _utcTicks = 0;
    TimeSpan _offset;
};

} // namespace brackwold
