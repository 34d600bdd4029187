#include "game/ui/format/number_shapes.h"

#include <regex>

namespace brackwold::Formatter {

namespace {

constexpr std::size_t GroupSize = 3;
/// From here on a whole number is grouped.
constexpr std::size_t LeastGroupedDigits = 4;
/// From here on a stat shows no decimals.
constexpr std::size_t LeastWholeDigitsWithoutDecimals = 3;
constexpr std::size_t LeastShoutedLetters = 4;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// ASCII letters, and any byte of a letter written in more than one byte.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (static_cast<unsigned char>(c) >= 0x80);
}

char At(std::string_view text, std::size_t i) {
    return i < text.size() ? text[i] : '\0';
}

std::size_t DigitsFrom(std::string_view text, std::size_t i) {
    std::size_t count = 0;
    while (IsDigit(At(text, i + count)))
        ++count;
    return count;
}

/// A separator followed by exactly one group of three.
bool IsGroupAfter(std::string_view text, std::size_t i, char separator) {
    return At(text, i) == separator && DigitsFrom(text, i + 1) == GroupSize;
}

bool IsShortFormUnit(char c) {
    return c == 'K' || c == 'M' || c == 'B';
}

/// Dates, clocks and versions join their numbers with these.
bool IsJoiner(char c) {
    return c == ':' || c == '-' || c == '/' || c == '.';
}

/// One number as the text writes it, from its first digit.
struct Written {
    std::size_t End = 0;
    std::size_t WholeDigits = 0;
    int SpaceGroups = 0;
    int CommaGroups = 0;
    bool HasDecimals = false;
};

Written Read(std::string_view text, std::size_t start) {
    Written number;
    number.WholeDigits = DigitsFrom(text, start);
    std::size_t i = start + number.WholeDigits;
    while (IsGroupAfter(text, i, ' ') || IsGroupAfter(text, i, ',')) {
        ++(text[i] == ' ' ? number.SpaceGroups : number.CommaGroups);
        i += 1 + GroupSize;
    }
    if (At(text, i) == '.' && IsDigit(At(text, i + 1))) {
        number.HasDecimals = true;
        i += 1 + DigitsFrom(text, i + 1);
    }
    number.End = i;
    return number;
}

std::optional<std::string> FaultOf(std::string_view text, const Written& number) {
    if (number.CommaGroups > 0)
        return "grouped by commas, where amounts are grouped by spaces (5 000)";
    if (number.SpaceGroups > 0 && number.WholeDigits > GroupSize)
        return "grouped wrongly (1 234 567)";
    if (number.SpaceGroups == 0 && number.WholeDigits >= LeastGroupedDigits)
        return "not grouped, where amounts are grouped by spaces (4 360)";
    // A short form keeps up to three whole digits, with its decimals: 122.5K, 456.78M.
    if (IsShortFormUnit(At(text, number.End)) && !IsLetter(At(text, number.End + 1)))
        return std::nullopt;
    if (number.HasDecimals && (number.SpaceGroups > 0 || number.WholeDigits >= LeastWholeDigitsWithoutDecimals))
        return "with decimals, which a value of 100 or more does not show (552)";
    if (At(text, number.End) == 'k' && !IsLetter(At(text, number.End + 1)))
        return "shortened with a small k, where short forms write K (3.7K)";
    const std::string_view rest = text.substr(number.End);
    if ((rest.starts_with(" /") || rest.starts_with("/ ")) && rest.find_first_of("0123456789") <= 3)
        return "a ratio with spaces, where ratios are written 0/50";
    return std::nullopt;
}

} // namespace

std::optional<LooseNumber> FindLooseNumber(std::string_view shown) {
    static const std::regex ThreeUnits(R"(\d+d \d+h \d+m|\d+h \d+m \d+s)");
    std::match_results<std::string_view::const_iterator> units;
    if (std::regex_search(shown.begin(), shown.end(), units, ThreeUnits))
        return LooseNumber{units.str(), "a time with three units, where times show two (4d 17h)"};

    for (std::size_t i = 0; i < shown.size();) {
        if (!IsDigit(shown[i])) {
            ++i;
            continue;
        }
        const char before = i > 0 ? shown[i - 1] : '\0';
        const Written number = Read(shown, i);
        // Part of a name or a tag, or of a date, a clock or a version: none is an amount. An "x" that starts a word
        // counts what follows it (x1 591).
        const bool isCount = before == 'x' && (i < 2 || !IsLetter(shown[i - 2]));
        const bool isWord = (IsLetter(before) && !isCount) || before == '#' || before == '_';
        const bool isJoined = (IsJoiner(before) && i > 1 && IsDigit(shown[i - 2])) ||
                              (IsJoiner(At(shown, number.End)) && IsDigit(At(shown, number.End + 1)));
        if (!isWord && !isJoined) {
            if (const auto fault = FaultOf(shown, number))
                return LooseNumber{std::string(shown.substr(i, number.End - i)), *fault};
        }
        // A date or a version is passed over whole, as its later parts are not amounts either.
        i = number.End;
        while (isJoined && IsJoiner(At(shown, i)) && IsDigit(At(shown, i + 1)))
            i = Read(shown, i + 1).End;
        while (isWord && (IsLetter(At(shown, i)) || IsDigit(At(shown, i))))
            ++i;
    }
    return std::nullopt;
}

std::optional<LooseNumber> FindFraction(std::string_view shown) {
    for (std::size_t i = 0; i < shown.size();) {
        if (!IsDigit(shown[i])) {
            ++i;
            continue;
        }
        const Written number = Read(shown, i);
        if (number.HasDecimals && !IsShortFormUnit(At(shown, number.End)))
            return LooseNumber{std::string(shown.substr(i, number.End - i)),
                               "with decimals, where the field shows whole amounts"};
        i = number.End;
    }
    return std::nullopt;
}

std::optional<std::string> FindShoutedWord(std::string_view label) {
    for (std::size_t i = 0; i < label.size();) {
        std::size_t end = i;
        bool isAllCapitals = true;
        while (end < label.size() && IsLetter(label[end])) {
            isAllCapitals &= label[end] >= 'A' && label[end] <= 'Z';
            ++end;
        }
        if (end - i >= LeastShoutedLetters && isAllCapitals)
            return std::string(label.substr(i, end - i));
        i = end == i ? i + 1 : end;
    }
    return std::nullopt;
}

} // namespace brackwold::Formatter
