#pragma once

#include "base/format/number_format.h"
#include "base/time/date_time_offset.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace brackwold {

/// One argument of FormatText: a number, a text, a span or a date. It owns its value, so lists of them can be kept.
class FormatArgument {
public:
    template <typename T>
        requires std::is_arithmetic_v<T>
    FormatArgument(T number) : _value(DecimalDigits(number)) {}
    FormatArgument(bool flag) : FormatArgument(flag ? "True" : "False") {}
    FormatArgument(char character) : _value(std::string(1, character)) {}
    FormatArgument(const char* text) : _value(std::string(text)) {}
    FormatArgument(std::string_view text) : _value(std::string(text)) {}
    FormatArgument(std::string text) : _value(std::move(text)) {}
    FormatArgument(TimeSpan span) : _value(span) {}
    FormatArgument(DateTimeOffset time) : _value(time) {}

    /// A text ignores the pattern.
    std::string ToString(std::string_view pattern = {}, const NumberStyle& style = {}) const;

private:
    std::variant<std::string, DecimalDigits, TimeSpan, DateTimeOffset> _value;
};

std::string FormatTextList(std::string_view pattern, std::span<const FormatArgument> arguments,
                           const NumberStyle& style = {});

/// Fills numbered placeholders, as translated texts have them: `FormatText("{0}:{1:00}", 3, 7)` gives "3:07".
/// A placeholder is `{index[,width][:pattern]}`, with the patterns of FormatNumber, FormatSpan and FormatDate; doubled
/// braces are literal. Throws FormatError for a broken placeholder or a missing argument.
template <typename... Arguments>
std::string FormatText(std::string_view pattern, const Arguments&... arguments) {
    return FormatTextList(pattern, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

} // namespace brackwold
