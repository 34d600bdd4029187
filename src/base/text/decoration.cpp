/*
 * Builds rich text by putting a text between an opening and a closing tag. Relative sizes and
 * offsets share WithSignedTag, and both forms of Colorize end in the one that takes digits, which
 * go in as given and need no number sign.
 */
#include "base/text/decoration.h"

#include "base/crypto/digest.h"
#include "base/format/number_format.h"
#include "base/text/color_text.h"

#include <cmath>

#include <fmt/format.h>

namespace brackwold {
namespace {

// The sign is written apart from the magnitude, so that a positive amount gets its plus: 4 gives
// size=+4, and -4 gives size=-4. Zero takes the minus.
std::string WithSignedTag(std::string_view tag, float amount, std::string_view text) {
    return fmt::format("<{0}={1}{2}>{3}</{0}>", tag, amount > 0 ? '+' : '-', FormatNumber(std::abs(amount)), text);
}

} // namespace

std::string ToHexColorTag(Color color) {
    return fmt::format("<color=#{}>", ToHexRgb(color));
}

std::string Colorize(std::string_view text, Color color) {
    return Colorize(text, ToHexRgb(color));
}

std::string Colorize(std::string_view text, std::string_view hexDigits) {
    return fmt::format("<color=#{}>{}{}", hexDigits, text, ClosingColorTag);
}

std::string NoBreak(std::string_view text) {
    return fmt::format("<nobr>{}</nobr>", text);
}

std::string AddOutLine(std::string_view text) {
    return fmt::format(R"(<font="LilitaOne SDF" material="LilitaOne Outline">{}</font>)", text);
}

std::string AddSize(std::string_view text, float amount) {
    return WithSignedTag("size", amount, text);
}

std::string AddVerticalOffset(std::string_view text, float amount) {
    return WithSignedTag("voffset", amount, text);
}

std::string SetSizePercent(std::string_view text, float fraction) {
    return fmt::format("<size={}%>{}</size>", FormatNumber(fraction * 100), text);
}

Color ToColorHash(std::string_view text) {
    const std::string hash = ComputeHash(text);
    // The hash must have at least three characters. A plain char may be negative, hence the cast;
    // a byte of 51 gives 0.2.
    const auto channel = [&](int index) { return static_cast<unsigned char>(hash[index]) / 255.0f; };
    return {channel(0), channel(1), channel(2)};
}

} // namespace brackwold
