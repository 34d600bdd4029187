#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Letter case and white space mean those of ASCII here; other UTF-8 text passes through unchanged.

namespace brackwold {

inline constexpr std::string_view Whitespace = " \t\r\n\v\f";

std::string_view Trim(std::string_view text);
bool IsNullOrWhitespace(std::string_view text);

/// Keeps empty pieces, so there is always one more piece than separators. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Splits at any of the separators, trims the pieces and drops the empty ones. The pieces point into `text`.
std::vector<std::string_view> SplitTrimmed(std::string_view text, std::string_view separators = Whitespace);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string RemoveSpaces(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// PlayerLevel gives player_level.
std::string ToSnakeCase(std::string_view text);

/// PlayerLevel gives Player Level.
std::string AddSpacesToCamelCase(std::string_view text);

/// PLAYER_LEVEL gives PlayerLevel.
std::string ConvertToCamelCase(std::string_view text);

/// Lowers the leading capitals: PlayerLevel gives playerLevel, ID gives id and XPBonus gives xpBonus.
std::string ToLowerCamelCase(std::string_view text);

/// The whole text must be a number that fits the type. A leading plus sign is allowed.
template <std::integral T>
std::optional<T> ParseInteger(std::string_view text, int base = 10) {
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// At most `maxBytes` of a text, with what is not printable ASCII shown as \xNN, for a log line that names bad data
/// without copying all of it.
std::string PrintableExcerpt(std::string_view text, std::size_t maxBytes = 120);

/// The whole text must be a number, with a point as its decimal mark. "Infinity" and "NaN" count.
std::optional<double> ParseDouble(std::string_view text);

} // namespace brackwold
