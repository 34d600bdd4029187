/*
 * Reads one tag from the front of a text by cutting pieces off string views, then interprets its
 * value on request. Only the name is copied; value and attributes stay views, so the text must
 * outlive the tag. The conversions give nothing for a value that they cannot read, which lets the
 * caller treat the tag as plain text.
 */
#include "engine/text/markup_tag.h"

#include "base/text/color_text.h"
#include "base/text/strings.h"

#include <charconv>

namespace brackwold {

namespace {

constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {
    {"white", 0xffffff}, {"black", 0x1d1530},  {"red", 0xff5a61},    {"green", 0x8cf06a},
    {"blue", 0x49b6ff},  {"yellow", 0xffc531}, {"orange", 0xff8a3d}, {"purple", 0xc58bff},
};

// Leaves the stop character in `text`; without one, takes everything.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

bool Skip(std::string_view& text, char character) {
    const bool found = text.starts_with(character);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

// From `name="a b" tint=1` this takes `name` and `a b`, and leaves `tint=1`. It consumes at least
// one character of a text that is not empty, which is what ends the loop in `Attribute`.
std::pair<std::string_view, std::string_view> TakeKeyAndValue(std::string_view& text) {
    const std::string_view key = TakeUntil(text, "= ");
    std::string_view value;
    if (Skip(text, '=')) {
        value = TakeUntil(text, Skip(text, '"') ? "\"" : " ");
        Skip(text, '"');
    }
    Skip(text, ' ');
    return {key, value};
}

} // namespace

std::optional<MarkupTag> MarkupTag::Read(std::string_view markup) {
    if (!Skip(markup, '<'))
        return std::nullopt;
    // Stopping at "<" too keeps a stray bracket from swallowing a later tag: in "a < b<br>" the
    // first one fails and the second still reads.
    std::string_view body = TakeUntil(markup, "<>");
    if (!markup.starts_with('>'))
        return std::nullopt;
    MarkupTag tag;
    // Taken before `body` is cut down below; "<br>" gives 2 + 2 = 4.
    tag._length = body.size() + 2;
    tag._isClosing = Skip(body, '/');
    const auto [name, value] = TakeKeyAndValue(body);
    tag._name = ToLower(name);
    tag._value = value;
    tag._attributes = body;
    return tag;
}

std::string_view MarkupTag::Attribute(std::string_view key) const {
    for (std::string_view rest = _attributes; !rest.empty();) {
        if (const auto [name, value] = TakeKeyAndValue(rest); EqualsIgnoreCase(name, key))
            return value;
    }
    return {};
}

std::optional<Color> MarkupTag::AsColor() const {
    for (const auto& [name, rgb] : NamedColors) {
        if (EqualsIgnoreCase(name, _value))
            return Color::FromRgb(rgb);
    }
    return ParseColor(_value);
}

std::optional<float> MarkupTag::AsAlpha() const {
    const auto byte = _value.starts_with('#') ? ParseInteger<std::uint8_t>(_value.substr(1), 16) : std::nullopt;
    return byte ? std::optional(*byte / 255.0f) : std::nullopt;
}

std::optional<float> MarkupTag::AsAlign() const {
    const std::string name = ToLower(_value);
    if (name == "left")
        return 0.0f;
    if (name == "right")
        return 1.0f;
    return name == "center" ? std::optional(0.5f) : std::nullopt;
}

std::optional<float> MarkupTag::AsLength(float em) const {
    constexpr float Longest = 2000;
    std::string_view text = _value;
    // The sign is taken off by hand because `from_chars` accepts no leading plus.
    const float sign = Skip(text, '-') ? -1 : 1;
    // A sign put before a number that has its own, as in "--4", still means a negative one.
    Skip(text, sign < 0 ? '-' : '+');

    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    const std::string unit = ToLower(std::string_view(end, text.end()));
    // `from_chars` also reads "inf" and "nan", which must not reach the layout.
    if (error != std::errc{} || !std::isfinite(number) || !(unit.empty() || unit == "em" || unit == "%"))
        return std::nullopt;
    // With an `em` of 48, "0.5em" gives 24 and "150%" gives 72.
    const float pixelsPerUnit = unit.empty() ? 1 : unit == "em" ? em : em / 100;
    return std::clamp(sign * number * pixelsPerUnit, -Longest, Longest);
}

} // namespace brackwold
