/*
 * Builds a text in one pass over the pattern: plain characters are copied, a doubled brace becomes
 * one, and a placeholder goes to Fill. Fill parses the index, width and pattern, lets the argument
 * format itself by the type it holds, and pads the result. It reports a problem as an empty
 * optional, which FormatTextList turns into a FormatError with the position.
 */
#include "base/format/format_text.h"

#include "base/format/time_format.h"

#include <charconv>
#include <optional>

#include <fmt/format.h>

namespace brackwold {

namespace {

constexpr int MaxWidth = 1000;

std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments,
                                const NumberStyle& style) {
    const char* const end = placeholder.data() + placeholder.size();
    std::size_t index = 0;
    int width = 0;
    std::from_chars_result read = std::from_chars(placeholder.data(), end, index);
    // from_chars accepts a minus sign, so {0,-5} gives a width of -5.
    if (read.ec == std::errc() && read.ptr != end && *read.ptr == ',')
        read = std::from_chars(read.ptr + 1, end, width);
    const std::string_view rest(read.ptr, end);
    // A missing or oversized number sets ec, so both {x} and {0,} are refused here.
    const bool isWellFormed = read.ec == std::errc() && (rest.empty() || rest[0] == ':');
    if (!isWellFormed || index >= arguments.size() || width < -MaxWidth || width > MaxWidth)
        return std::nullopt;
    const std::string text = arguments[index].ToString(rest.substr(!rest.empty()), style);
    // A negative width pads on the right and a positive one on the left: "ab" becomes "ab  " for
    // -4 and "  ab" for 4.
    return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

} // namespace

std::string FormatArgument::ToString(std::string_view pattern, const NumberStyle& style) const {
    if (const auto* number = std::get_if<DecimalDigits>(&_value))
        return FormatNumber(*number, pattern, style);
    if (const auto* span = std::get_if<TimeSpan>(&_value))
        return FormatSpan(*span, pattern);
    if (const auto* time = std::get_if<DateTimeOffset>(&_value))
        return FormatDate(*time, pattern);
    return std::get<std::string>(_value);
}

std::string FormatTextList(std::string_view pattern, std::span<const FormatArgument> arguments,
                           const NumberStyle& style) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char symbol = pattern[i];
        if (symbol != '{' && symbol != '}') {
            text += symbol;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == symbol) {
            // Appends one brace and steps over it; the loop's own increment skips its twin.
            text += pattern[i++];
        } else {
            const std::size_t close = pattern.find('}', i);
            const bool isClosed = symbol == '{' && close != std::string_view::npos;
            const auto filled = isClosed ? Fill(pattern.substr(i + 1, close - i - 1), arguments, style) : std::nullopt;
            if (!filled)
                throw FormatError(fmt::format("Cannot fill the placeholder at {} of \"{}\" from {} arguments", i,
                                              pattern, arguments.size()));
            text += *filled;
            i = close;
        }
    }
    return text;
}

} // namespace brackwold
