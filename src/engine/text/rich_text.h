#pragma once

#include "base/math/color.h"
#include "base/text/player_text.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

/// What the tags round a character say about it. What is absent or empty is left to the label.
struct TextFormat {
    float Size = 0;
    /// How far the baseline is lifted, in pixels.
    float Rise = 0;
    float Alpha = 1;
    std::optional<Color> Tint;
    /// From 0 for the left to 1 for the right.
    std::optional<float> Align;
    std::string Font;
    bool Outlined = false;
    bool NoBreak = false;
    /// In the end of a text that a cut must leave whole.
    bool Kept = false;
};

/// A picture that stands in a line like a letter.
struct InlineSprite {
    /// A name in the table of inline sprites, or a position in it.
    std::string Key;
    /// Takes the colour of the text round it.
    bool Tinted = false;
};

/// A character or an inline sprite. The indices point into the lists of its `RichText`.
struct TextElement {
    static constexpr int NoSprite = -1;

    char32_t Character = 0;
    int Format = 0;
    int Sprite = NoSprite;

    bool IsSprite() const { return Sprite != NoSprite; }
};

/// A text with its tags resolved. These are understood, in any letter case:
///
///     <color=#ffc531>  also #rgb, #rrggbbaa and a few names     <alpha=#88>     holds until the next one
///     <size=48>        also +10, -10 and 150% of the label's    <voffset=-4>    pixels, or ems as in 0.2em
///     <align=right>    for the lines that start inside it       <nobr>          keeps words on one line
///     <font=bold>      with material=outline, outlined too      <br>, <lt>      a new line; a plain "<"
///     <keep>           ends a text: on one line, and whole after the ellipsis where a text of bounded lines is cut
///     <sprite name="003_icon_gem">, <sprite=items/gems> or <sprite=2>; with tint=1 it takes the text's colour
///
/// A tag need not be closed, a closing tag with nothing to close does nothing, and whatever is not a well-formed tag
/// shows as it was written.
struct RichText {
    std::vector<TextElement> Elements;
    std::vector<TextFormat> Formats;
    std::vector<InlineSprite> Sprites;

    /// Replaces the contents, reusing their memory. Bytes that are not UTF-8 become replacement characters.
    void Parse(std::string_view markup, float baseSize);
};

/// Makes a text show as it is written, tags and all, inside a marked-up text.
std::string EscapeRichText(std::string_view text);
/// The markup that shows what a player wrote as it was written: the only way for it to join a text of the game. (A
/// template, so that a plain text is not made a player's on its way to the overload above.)
template <std::same_as<PlayerText> Text>
std::string EscapeRichText(const Text& text) {
    return EscapeRichText(std::string_view(text.Written()));
}

/// The characters that a reader sees, without tags and sprites.
std::string StripRichText(std::string_view markup);

} // namespace brackwold
