#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace brackwold {

/// A pattern that cannot be understood, or a placeholder without an argument.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The separators of a language. The default is the invariant one: 1,234.5.
struct NumberStyle {
    std::string_view DecimalSeparator = ".";
    std::string_view GroupSeparator = ",";
};

/// A number as the decimal digits that its type really holds: all those of an integer, 15 of a double and 7 of a
/// float. That is why 0.1f prints as 0.1, and 2.675 rounds up as a reader expects.
struct DecimalDigits {
    DecimalDigits(double value) : DecimalDigits(value, 15) {}
    DecimalDigits(float value) : DecimalDigits(value, 7) {}

    template <std::integral T>
    DecimalDigits(T value) : DecimalDigits(std::to_string(value)) {}

    /// Keeps that many decimals. Halves go away from zero.
    void Round(int decimals);

    bool IsZero() const { return Digits.empty(); }

    /// The digit that counts 10 to the given power.
    char DigitAt(int power) const;

    /// No leading or trailing zeros. For a value that is not finite, its name.
    std::string Digits;

    /// How many places lie before the point, counted from the first digit: 2 for 12.5, -1 for 0.05.
    int PointPosition = 0;
    bool IsNegative = false;
    bool IsFinite = true;

private:
    DecimalDigits(double value, int precision);
    explicit DecimalDigits(std::string_view integer);
    void Trim();
};

/// Writes a number for players to read. Halves round away from zero.
///
/// | Pattern          | Means                                                        | 1234.5 gives |
/// |------------------|--------------------------------------------------------------|--------------|
/// | none, `G`        | as many decimals as it has                                   | 1234.5       |
/// | `N0`, `F2`, `D6` | grouped; fixed decimals; padded whole number                 | 1,235        |
/// | `P0`             | a fraction as a percentage                                   | 123,450 %    |
/// | `00`, `0.##`     | `0` is a digit, `#` a digit if needed; `#,0` groups          | 1234.5       |
/// | `0,.#K`, `0%`    | a comma before the point divides by 1000, `%` multiplies     | 1.2K         |
/// | `+0;-0;0`        | forms for positive, negative and zero                        | +1235        |
std::string FormatNumber(DecimalDigits number, std::string_view pattern = {}, const NumberStyle& style = {});

} // namespace brackwold
