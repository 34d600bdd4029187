/*
 * Uses the first pattern whose limit the magnitude exceeds, so the limits must run from largest to
 * smallest; exactly 999 stays plain.
 */
#include "base/text/short_number.h"

#include <cmath>
#include <utility>

namespace brackwold {

std::string Minify(double number) {
    constexpr std::pair<double, std::string_view> Patterns[] = {
        {999'999'999, "0,,,.###B"}, {999'999, "0,,.##M"}, {999, "0,.#K"}};
    for (const auto& [limit, pattern] : Patterns)
        if (std::abs(number) > limit)
            return FormatNumber(number, pattern);
    return FormatNumber(number);
}

} // namespace brackwold
