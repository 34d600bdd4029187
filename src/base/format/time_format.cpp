/*
 * Expands date and time patterns. Expand walks the pattern, handles quotes and escapes, and asks a
 * field function for the value of each run of equal letters. DateField answers for dates and hands
 * letters it does not know to TimeField, which also serves spans; an empty result means that the
 * symbol is literal.
 */
#include "base/format/time_format.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace brackwold {

namespace {

using Field = std::optional<std::int64_t>;

Field TimeField(TimeSpan span, char letter, std::size_t width) {
    constexpr std::size_t TickDigits = 7;
    switch (letter) {
    case 'd': return span.Days();
    case 'h': return span.Hours();
    case 'm': return span.Minutes();
    case 's': return span.Seconds();
    case 'f': {
        // Starts from seven digits and drops those beyond the width: a quarter second is 2500000
        // ticks, and "fff" gives 250.
        std::int64_t fraction = span.Ticks() % TimeSpan::TicksPerSecond;
        for (std::size_t digits = TickDigits; digits > width; --digits)
            fraction /= 10;
        return fraction;
    }
    default: return std::nullopt;
    }
}

Field DateField(DateTimeOffset time, char letter, std::size_t width) {
    switch (letter) {
    case 'y': return width <= 2 ? time.Year() % 100 : time.Year();
    case 'M': return time.Month();
    case 'd': return time.Day();
    case 'H': return time.Hour();
    // Maps 0 to 12 and 13 to 1, so the hour runs from 1 to 12.
    case 'h': return (time.Hour() + 11) % 12 + 1;
    default: return TimeField(time.TimeOfDay(), letter, width);
    }
}

template <typename T>
std::string Expand(T value, std::string_view pattern, Field (*fieldOf)(T, char, std::size_t)) {
    if (pattern.empty())
        return value.ToString();
    std::string text;
    bool isQuoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char symbol = pattern[i];
        // A run that reaches the end of the pattern yields npos, which min turns into the
        // pattern's length.
        const std::size_t width = std::min(pattern.find_first_not_of(symbol, i), pattern.size()) - i;
        if (symbol == '\'') {
            isQuoted = !isQuoted;
        } else if (symbol == '\\' && i + 1 < pattern.size()) {
            text += pattern[++i];
        } else if (const Field field = isQuoted ? std::nullopt : fieldOf(value, symbol, width)) {
            text += fmt::format("{:0{}}", *field, width);
            i += width - 1;
        } else if (isQuoted || symbol != '%') {
            // An unquoted % is dropped, so it can mark a single letter as a field: "%d".
            text += symbol;
        }
    }
    return text;
}

} // namespace

std::string FormatSpan(TimeSpan span, std::string_view pattern) {
    // The stored form keeps the sign; a pattern works on the absolute value, so its fields are not
    // negative.
    return Expand(pattern.empty() ? span : span.Abs(), pattern, TimeField);
}

double CountdownSeconds(double seconds) {
    // 29.0004 becomes 29 before ceil, while 29.001 becomes 30. The max turns time overdue into 0.
    return std::max(0.0, std::ceil(std::round(seconds * 1000) / 1000));
}

std::string FormatDate(DateTimeOffset time, std::string_view pattern) {
    return Expand(time, pattern, DateField);
}

} // namespace brackwold
