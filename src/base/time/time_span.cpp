/*
 * Writes spans as text and reads them back in one TimeScanner pass, asking only at the end whether
 * it held.
 */
#include "base/time/time_span.h"

#include "base/time/time_scanner.h"

#include <fmt/format.h>

namespace brackwold {

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    TimeScanner scanner(text);
    const bool isNegative = scanner.Accept('-');
    int days = 0;
    // This number counts as hours until a point follows: `1.02:00` is a day and two hours, while
    // `30:00` fails the check on hours below.
    int hours = scanner.Number(MaxValue().Days());
    if (scanner.Accept('.')) {
        days = hours;
        hours = scanner.Number(23);
    }
    scanner.Require(hours <= 23);
    std::int64_t ticks = scanner.NumberAfter(':', 59) * TicksPerMinute;
    if (scanner.Accept(':')) {
        ticks += scanner.Number(59) * TicksPerSecond;
        ticks += scanner.Fraction();
    }
    if (!scanner.Succeeded())
        return std::nullopt;
    // Adding two spans lets the sum saturate, as the largest day count plus 23 hours passes the
    // 64-bit range.
    const TimeSpan span = FromTicks(days * TicksPerDay) + FromTicks(hours * TicksPerHour + ticks);
    return isNegative ? -span : span;
}

TimeSpan TimeSpan::FromStored(const std::string& text) {
    return ParseOrThrow<TimeSpan>(text, "a time span");
}

std::string TimeSpan::ToString() const {
    const TimeSpan size = Abs();
    std::string text = _ticks < 0 ? "-" : "";
    if (size.Days() > 0)
        text += fmt::format("{}.", size.Days());
    text += fmt::format("{:02}:{:02}:{:02}", size.Hours(), size.Minutes(), size.Seconds());
    if (const std::int64_t fraction = size._ticks % TicksPerSecond)
        text += fmt::format(".{:07}", fraction);
    return text;
}

} // namespace brackwold
