/*
 * Formats numbers on their decimal digits, so that no binary rounding happens after the digits are
 * taken. FormatNumber turns a pattern into a Layout, through StandardLayout for the one-letter
 * forms or CustomLayout for the rest. Rounded then scales and rounds the digits, and Write lays
 * them out. The order matters: the section for zero can be chosen only after rounding.
 */
#include "base/format/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace brackwold {

namespace {

constexpr int GroupSize = 3;
constexpr int DefaultDecimals = 2;

/// What any pattern comes down to.
struct Layout {
    std::string Prefix;
    std::string Suffix;
    int MinWholeDigits = 0;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    // Moves the decimal point before rounding: 2 for a percentage, -3 for a division by 1000.
    int PowerOfTen = 0;
    bool IsGrouped = false;
    // When false, Write gives just the sign and the prefix, as for a section that holds only
    // literal text.
    bool HasDigits = true;
};

std::optional<Layout> StandardLayout(std::string_view pattern, const DecimalDigits& number) {
    // Decimals are the digits beyond the point: 1234.5 has 5 digits and PointPosition 4, so 1. For
    // 1200, kept as "12" with PointPosition 4, the difference is negative and becomes 0.
    if (pattern.empty() || pattern == "G")
        return Layout{.MinWholeDigits = 1,
                      .MaxDecimals = std::max(0, static_cast<int>(number.Digits.size()) - number.PointPosition)};
    // Anything but one symbol with up to two digits after it is left to CustomLayout.
    if (pattern.size() > 3 || pattern.find_first_not_of("0123456789", 1) != std::string_view::npos)
        return std::nullopt;
    // from_chars leaves this default untouched when no digits follow the letter, so "F" acts as
    // "F2".
    int count = DefaultDecimals;
    std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), count);
    Layout layout{.MinWholeDigits = 1, .MinDecimals = count, .MaxDecimals = count};
    switch (pattern[0]) {
    case 'F':
    case 'f': return layout;
    case 'N':
    case 'n': layout.IsGrouped = true; return layout;
    case 'P':
    case 'p': return Layout{"", " %", 1, count, count, 2, true};
    case 'D':
    case 'd': return Layout{.MinWholeDigits = pattern.size() == 1 ? 1 : std::max(count, 1)};
    default: return std::nullopt;
    }
}

Layout CustomLayout(std::string_view pattern) {
    Layout layout{.HasDigits = false};
    bool isAfterPoint = false;
    bool isQuoted = false;
    int pendingCommas = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char symbol = pattern[i];
        // Literals met before the first digit symbol go in front of the number, and all later ones
        // behind it, even those written between digits.
        std::string& literal = layout.HasDigits ? layout.Suffix : layout.Prefix;
        if (symbol == '\'') {
            isQuoted = !isQuoted;
        } else if (isQuoted) {
            literal += symbol;
        } else if (symbol == '\\' && i + 1 < pattern.size()) {
            literal += pattern[++i];
        } else if ((symbol == '0' || symbol == '#') && isAfterPoint) {
            layout.HasDigits = true;
            ++layout.MaxDecimals;
            // A 0 also makes the # places before it mandatory: "0.#0" writes two decimals at
            // least.
            if (symbol == '0')
                layout.MinDecimals = layout.MaxDecimals;
        } else if (symbol == '0' || symbol == '#') {
            layout.HasDigits = true;
            // A comma groups only if another whole digit follows it. Those still pending at the
            // end divide by 1000 each, so "#,0" groups while "0,.#" scales.
            layout.IsGrouped |= std::exchange(pendingCommas, 0) > 0;
            // Counting starts at the first 0 and then includes each #: "#0#" needs two whole
            // digits.
            layout.MinWholeDigits += symbol == '0' || layout.MinWholeDigits > 0;
        } else if (symbol == '.' && !isAfterPoint) {
            isAfterPoint = true;
        } else if (symbol == ',' && layout.HasDigits && !isAfterPoint) {
            ++pendingCommas;
        } else {
            layout.PowerOfTen += symbol == '%' ? 2 : 0;
            literal += symbol;
        }
    }
    layout.PowerOfTen -= GroupSize * pendingCommas;
    return layout;
}

/// Empty if the pattern has no such section.
std::string_view Section(std::string_view pattern, int index) {
    for (; index > 0; --index) {
        const std::size_t end = pattern.find(';');
        pattern = end == std::string_view::npos ? "" : pattern.substr(end + 1);
    }
    return pattern.substr(0, pattern.find(';'));
}

DecimalDigits Rounded(DecimalDigits number, const Layout& layout) {
    // Scaling comes first because the decimals are those of the number shown: 0.1234 with P1
    // becomes 12.34 and then 12.3.
    number.PointPosition += layout.PowerOfTen;
    number.Round(layout.MaxDecimals);
    return number;
}

std::string Write(const DecimalDigits& number, const Layout& layout, const NumberStyle& style) {
    // The sign goes before the prefix, so -5 with "$0" gives "-$5".
    std::string text = number.IsNegative ? "-" + layout.Prefix : layout.Prefix;
    if (!layout.HasDigits)
        return text;
    // Starts at the higher of the number's first place and the padding. With no whole digits on
    // either side nothing is written, so 0.5 with "#.#" gives ".5".
    for (int power = std::max(number.PointPosition, layout.MinWholeDigits) - 1; power >= 0; --power) {
        text += number.DigitAt(power);
        if (layout.IsGrouped && power > 0 && power % GroupSize == 0)
            text += style.GroupSeparator;
    }
    // The digits are already rounded, so what remains past the point is meant to be shown;
    // MinDecimals adds zeros.
    const int decimals = std::max(layout.MinDecimals, static_cast<int>(number.Digits.size()) - number.PointPosition);
    if (decimals > 0)
        text += style.DecimalSeparator;
    for (int place = 1; place <= decimals; ++place)
        text += number.DigitAt(-place);
    return text + layout.Suffix;
}

} // namespace

DecimalDigits::DecimalDigits(double value, int precision) : IsNegative(value < 0), IsFinite(std::isfinite(value)) {
    // Digits holds a word here, sign included, so it must not reach Trim or Round; FormatNumber
    // returns it as it is.
    if (!IsFinite) {
        Digits = std::isnan(value) ? "NaN" : IsNegative ? "-Infinity" : "Infinity";
        return;
    }
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), precision - 1);
    const std::size_t exponent = scientific.find('e');
    // Joins the digits around the point: 0.05 is written as 5.00...e-02, which gives "500..." and,
    // from the exponent, PointPosition -1.
    Digits = scientific[0] + scientific.substr(2, exponent - 2);
    PointPosition = std::stoi(scientific.substr(exponent + 1)) + 1;
    Trim();
}

DecimalDigits::DecimalDigits(std::string_view integer) : IsNegative(integer.starts_with('-')) {
    Digits = integer.substr(IsNegative);
    PointPosition = static_cast<int>(Digits.size());
    Trim();
}

void DecimalDigits::Trim() {
    // With nothing but zeros, find_last_not_of gives npos, and npos + 1 is 0, so the whole string
    // goes and the value counts as zero.
    Digits.erase(Digits.find_last_not_of('0') + 1);
    if (IsZero()) {
        PointPosition = 0;
        IsNegative = false;
    }
}

// Places outside the stored digits read as 0, which makes up for the zeros that Trim drops: in
// 1200, power 1 is index 2 of "12".
char DecimalDigits::DigitAt(int power) const {
    const int index = PointPosition - 1 - power;
    return index >= 0 && index < std::ssize(Digits) ? Digits[static_cast<std::size_t>(index)] : '0';
}

void DecimalDigits::Round(int decimals) {
    // Must be read before the cut below drops that digit.
    const bool roundsUp = DigitAt(-decimals - 1) >= '5';
    Digits = Digits.substr(0, static_cast<std::size_t>(std::max(0, PointPosition + decimals)));
    if (roundsUp) {
        // Nines carry into the digit before them. 9.96 to one decimal is cut to "99", which
        // empties, becomes "0" with the point one place further, and then "1": 10.
        Digits.erase(Digits.find_last_not_of('9') + 1);
        if (Digits.empty()) {
            Digits = "0";
            ++PointPosition;
        }
        ++Digits.back();
    }
    Trim();
}

std::string FormatNumber(DecimalDigits number, std::string_view pattern, const NumberStyle& style) {
    if (!number.IsFinite)
        return number.Digits;
    if (const std::optional<Layout> standard = StandardLayout(pattern, number))
        return Write(Rounded(number, *standard), *standard, style);

    const std::string_view positive = Section(pattern, 0);
    const std::string_view negative = Section(pattern, 1);
    const std::string_view zero = Section(pattern, 2);
    const bool hasOwnSign = number.IsNegative && !negative.empty();
    Layout layout = CustomLayout(hasOwnSign ? negative : positive);
    number = Rounded(number, layout);
    // A negative section writes its own sign, so Write must not add another.
    number.IsNegative &= !hasOwnSign;
    // Tested after rounding, so that 0.4 with "+0;-0;0" gives "0" and not "+0".
    if (number.IsZero())
        layout = CustomLayout(zero.empty() ? positive : zero);
    return Write(number, layout, style);
}

} // namespace brackwold
