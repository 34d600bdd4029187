/*
 * Turns calendar fields, text and Unix times into a UTC tick count with an offset, and back.
 * FromTicks, ToOffset and addition meet in FromUtc, which holds the instant to the supported
 * range. Fields are read the other way: DayNumber takes the day from the value's own clock, and
 * CalendarDate splits it with std::chrono.
 */
#include "base/time/date_time_offset.h"

#include "base/time/time_scanner.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

namespace {

constexpr int LastYear = 9999;
constexpr int UnixEpochDay = 719'162;
constexpr std::int64_t UnixEpochTicks = UnixEpochDay * TimeSpan::TicksPerDay;
// The last tick of 9999-12-31, one short of the midnight that would begin year 10000.
constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;
constexpr int MaxOffsetHours = 14;

// std::chrono counts days from 1970-01-01, so day 0 goes in as -719162 and comes out as
// 0001-01-01.
std::chrono::year_month_day CalendarDate(int dayNumber) {
    return std::chrono::sys_days(std::chrono::days(dayNumber - UnixEpochDay));
}

bool IsValidDate(int year, int month, int day) {
    // The month is tested before DaysInMonth sees it, since std::chrono promises no day for a
    // month outside 1 to 12.
    return year >= 1 && year <= LastYear && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// A missing offset and `Z` both give zero without failing the scan. The sign covers hours and
// minutes alike: `-05:30` is -(5 * 60 + 30) = -330 minutes.
TimeSpan ScanOffset(TimeScanner& scanner) {
    const int sign = scanner.Accept('+') ? 1 : scanner.Accept('-') ? -1 : 0;
    if (sign == 0) {
        scanner.Accept('Z');
        return {};
    }
    const int hours = scanner.Number(MaxOffsetHours);
    return TimeSpan::FromMinutes(sign * (hours * 60 + scanner.NumberAfter(':', 59)));
}

} // namespace

int DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

DateTimeOffset::DateTimeOffset(int year, int month, int day, int hour, int minute, int second, TimeSpan offset) {
    if (!IsValidDate(year, month, day) || std::min({hour, minute, second}) < 0 || hour > 23 || minute > 59 ||
        second > 59)
        throw std::out_of_range(
            fmt::format("There is no date {}-{}-{} {}:{:02}:{:02}", year, month, day, hour, minute, second));
    const std::int64_t days = std::chrono::sys_days(std::chrono::year(year) / month / day).time_since_epoch().count();
    const int seconds = (hour * 60 + minute) * 60 + second;
    *this = FromTicks(UnixEpochTicks + days * TimeSpan::TicksPerDay + seconds * TimeSpan::TicksPerSecond, offset);
}

DateTimeOffset DateTimeOffset::MaxValue() {
    return FromTicks(MaxTicks);
}

DateTimeOffset DateTimeOffset::UnixEpoch() {
    return FromTicks(UnixEpochTicks);
}

// Clamps the instant first, then judges the offset by the reading it gives: the earliest instant
// at -01:00 would read an hour below tick 0, so it gets offset zero.
DateTimeOffset DateTimeOffset::FromUtc(TimeSpan sinceYearOne, TimeSpan offset) {
    DateTimeOffset time;
    time._utcTicks = std::clamp<std::int64_t>(sinceYearOne.Ticks(), 0, MaxTicks);
    time._offset = offset;
    // At the very ends of the range the other clock has no reading, so the instant stays in UTC.
    if (time.Ticks() < 0 || time.Ticks() > MaxTicks)
        time._offset = {};
    return time;
}

DateTimeOffset DateTimeOffset::FromTicks(std::int64_t ticks, TimeSpan offset) {
    // A clock ahead of UTC shows more than UTC does: 12:00 at +02:00 is stored as 10:00.
    return FromUtc(TimeSpan::FromTicks(ticks) - offset, offset);
}

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(std::int64_t seconds) {
    constexpr std::int64_t Limit = MaxTicks / TimeSpan::TicksPerSecond;
    // Clamping before the multiplication keeps it from overflowing. The limit is looser than the
    // calendar, and FromUtc makes the exact cut.
    return FromUnixTimeMilliseconds(std::clamp(seconds, -Limit, Limit) * 1000);
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t Limit = MaxTicks / TimeSpan::TicksPerMillisecond;
    return FromTicks(UnixEpochTicks + std::clamp(milliseconds, -Limit, Limit) * TimeSpan::TicksPerMillisecond);
}

std::optional<DateTimeOffset> DateTimeOffset::TryParse(std::string_view text) {
    TimeScanner scanner(text);
    const int year = scanner.Number(LastYear);
    const int month = scanner.NumberAfter('-', 12);
    const int day = scanner.NumberAfter('-', 31);
    std::int64_t ticks = 0;
    if (scanner.Accept('T') || scanner.Accept(' ')) {
        ticks += scanner.Number(23) * TimeSpan::TicksPerHour;
        ticks += scanner.NumberAfter(':', 59) * TimeSpan::TicksPerMinute;
        if (scanner.Accept(':')) {
            ticks += scanner.Number(59) * TimeSpan::TicksPerSecond;
            ticks += scanner.Fraction();
        }
    }
    const TimeSpan offset = ScanOffset(scanner);
    // The scan bounds a day only by 31, so `2024-02-30` gets this far and is turned away here,
    // before the constructor below would throw.
    if (!scanner.Succeeded() || !IsValidDate(year, month, day))
        return std::nullopt;
    return FromTicks(DateTimeOffset(year, month, day).Ticks() + ticks, offset);
}

DateTimeOffset DateTimeOffset::FromStored(const std::string& text) {
    return ParseOrThrow<DateTimeOffset>(text, "a date and time");
}

std::string DateTimeOffset::ToString() const {
    std::string fraction = fmt::format(".{:07}", Ticks() % TimeSpan::TicksPerSecond);
    // `.2500000` shrinks to `.25`. For `.0000000` nothing is found, and npos + 1 wraps to 0, so
    // the point goes too.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    // The sign is printed apart from the hours, as -00:30 has zero hours to carry it.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                       Second(), fraction, _offset.Ticks() < 0 ? '-' : '+', _offset.Abs().Hours(),
                       _offset.Abs().Minutes());
}

std::int64_t DateTimeOffset::ToUnixTimeSeconds() const {
    // Dividing each count before subtracting rounds down on both sides of 1970: half a second
    // earlier gives -1, where dividing the difference would give 0.
    return _utcTicks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

std::int64_t DateTimeOffset::ToUnixTimeMilliseconds() const {
    return _utcTicks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

int DateTimeOffset::Year() const {
    return static_cast<int>(CalendarDate(DayNumber()).year());
}

int DateTimeOffset::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(DayNumber()).month()));
}

int DateTimeOffset::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(DayNumber()).day()));
}

int DateTimeOffset::DayOfYear() const {
    return DayNumber() - DateTimeOffset(Year(), 1, 1).DayNumber() + 1;
}

DayOfWeek DateTimeOffset::Weekday() const {
    // Day 0 was a Monday.
    return static_cast<DayOfWeek>((DayNumber() + 1) % 7);
}

DateTimeOffset DateTimeOffset::ToOffset(TimeSpan offset) const {
    return FromUtc(TimeSpan::FromTicks(_utcTicks), offset);
}

DateTimeOffset DateTimeOffset::AddMonths(int count) const {
    // Months are counted from zero in 64 bits: 2024-01-31 plus one is 24288 + 0 + 1 = 24289,
    // giving year 2024, remainder 1, hence February, and the day drops to 29.
    const std::int64_t months = std::int64_t{count} + std::int64_t{Year()} * 12 + Month() - 1;
    if (months / 12 < 1 || months / 12 > LastYear)
        return count < 0 ? MinValue() : MaxValue();
    const int year = static_cast<int>(months / 12);
    const int month = static_cast<int>(months % 12) + 1;
    return DateTimeOffset(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, _offset) + TimeOfDay();
}

DateTimeOffset DateTimeOffset::operator+(TimeSpan span) const {
    // The offset stays as it was, even if local clocks change in between; IClock::AsLocal looks up
    // the new one.
    return FromUtc(TimeSpan::FromTicks(_utcTicks) + span, _offset);
}

} // namespace brackwold
