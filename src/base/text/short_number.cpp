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

std::string ToShortString(float value, const NumberStyle& style) {
    constexpr std::pair<double, char> Units[] = {{1e12, 'T'}, {1e9, 'B'}, {1e6, 'M'}, {1e3, 'k'}};
    for (const auto& [unit, letter] : Units)
        if (value >= static_cast<float>(unit))
            return FormatNumber(value / unit, "0.#", style) + letter;
    return FormatNumber(value, "0.#", style);
}

} // namespace brackwold
