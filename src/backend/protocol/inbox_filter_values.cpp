/*
 * Reads filter values from text as integers, with Boolean giving 1 or 0 in Number's type, and
 * judges a three-way comparison result.
 */
#include "backend/protocol/inbox_filter_values.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace brackwold::InboxFilterValues {

std::optional<std::int64_t> Number(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first unusable character, so the end check refuses "12a"; empty or
    // overflowing text sets the error.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> Boolean(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true")
        return 1;
    if (text == "false")
        return 0;
    return std::nullopt;
}

// Only the sign of order counts: -7 satisfies NotEqual, Less and LessOrEqual.
bool Holds(ComparisonType comparison, int order) {
    switch (comparison) {
    case ComparisonType::Equal: return order == 0;
    case ComparisonType::NotEqual: return order != 0;
    case ComparisonType::Less: return order < 0;
    case ComparisonType::LessOrEqual: return order <= 0;
    case ComparisonType::Greater: return order > 0;
    case ComparisonType::GreaterOrEqual: return order >= 0;
    }
    return false;
}

} // namespace brackwold::InboxFilterValues
