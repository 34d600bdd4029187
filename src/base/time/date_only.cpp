/*
 * Builds dates from day numbers and prints them. The range is tested on the 64-bit number, so the
 * later narrowing to int loses nothing.
 */
#include "base/time/date_only.h"

#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

DateOnly DateOnly::FromDayNumber(std::int64_t dayNumber) {
    if (dayNumber < MinDayNumber || dayNumber > MaxDayNumber)
        throw std::out_of_range(fmt::format("dayNumber {} lies outside the calendar", dayNumber));
    DateOnly date;
    date._dayNumber = static_cast<int>(dayNumber);
    return date;
}

std::string DateOnly::ToString() const {
    return fmt::format("{:02}/{:02}/{:04}", Month(), Day(), Year());
}

} // namespace brackwold
