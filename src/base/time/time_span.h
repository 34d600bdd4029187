/*
 * Holds a length of time as one signed 64-bit tick count, from which parts and totals are worked
 * out on demand. Fractional counts, scaling and division by a number pass through FromUnits, which
 * rounds to a tick. Sums stay in integers and stop at MinValue or MaxValue. The private
 * constructor shuts out the lowest integer, and negation, Abs and subtraction rely on that.
 */
#pragma once

#include "base/math/scalar.h"

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

/// A length of time, counted in ticks of 100 ns. Arithmetic saturates, so "for ever" plus a day is still for ever.
class TimeSpan {
public:
    // These are 64-bit, so an int count multiplied by one of them is worked out in 64 bits.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan Zero() { return {}; }
    // The ends lie about 29,000 years either way and mirror each other, so each is the other's
    // negation.
    static constexpr TimeSpan MaxValue() { return FromTicks(std::numeric_limits<std::int64_t>::max()); }
    static constexpr TimeSpan MinValue() { return FromTicks(-std::numeric_limits<std::int64_t>::max()); }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromMilliseconds(double count) { return FromUnits(count, TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return FromUnits(count, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return FromUnits(count, TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return FromUnits(count, TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return FromUnits(count, TicksPerDay); }

    /// Reads what ToString writes; the seconds may be left out.
    static std::optional<TimeSpan> TryParse(std::string_view text);

    /// `[-][d.]hh:mm:ss[.fffffff]`, which is also the stored form. FormatSpan gives the forms that players see.
    std::string ToString() const;
    std::string ToStored() const { return ToString(); }
    static TimeSpan FromStored(const std::string& text);

    constexpr std::int64_t Ticks() const { return _ticks; }

    /// The parts that a clock would show. All of them are negative in a negative span.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // Each part is the remainder after the larger unit: 25 h 30 min has Days 1, Hours 1 and
    // Minutes 30.
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    // The whole span in one unit, with its fraction: 25 h 30 min is 25.5 hours or 1.0625 days.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    constexpr TimeSpan Abs() const { return _ticks < 0 ? -*this : *this; }

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const {
        std::int64_t sum = 0;
        // A sum overflows only when both spans have the same sign, so this span's sign tells which
        // end was passed.
        if (__builtin_add_overflow(_ticks, other._ticks, &sum))
            return _ticks < 0 ? MinValue() : MaxValue();
        return TimeSpan(sum);
    }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    // The span itself serves as the unit. The work is done in double, so past 2^53 ticks, some 28
    // years, the last ticks may be lost.
    constexpr TimeSpan operator*(double factor) const { return FromUnits(factor, _ticks); }
    constexpr TimeSpan operator/(double divisor) const { return FromUnits(static_cast<double>(_ticks) / divisor, 1); }
    // A plain ratio: 90 minutes over 1 hour is 1.5.
    constexpr double operator/(TimeSpan other) const { return TotalSeconds() / other.TotalSeconds(); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    /// The lowest integer is left out, so that every span can be negated.
    constexpr explicit TimeSpan(std::int64_t ticks)
        : _ticks(std::max(ticks, -std::numeric_limits<std::int64_t>::max())) {}

    // Half a tick is added away from zero before the cast, so that cutting off the fraction rounds
    // to the nearest: 2.6 ticks become 3.1 and -2.6 become -3.1.
    static constexpr TimeSpan FromUnits(double count, std::int64_t unit) {
        const double ticks = count * static_cast<double>(unit);
        return TimeSpan(SaturatingCast<std::int64_t>(ticks + (ticks < 0 ? -0.5 : 0.5)));
    }

    std::int64_t _ticks = 0;
};

} // namespace brackwold
