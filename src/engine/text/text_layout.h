#pragma once

#include "base/math/rect.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

#include <span>
#include <string>
#include <vector>

namespace brackwold {

class FontLibrary;
struct Glyph;

/// A character or an inline sprite at its place.
struct PlacedElement {
    TextElement Element;
    /// Null for a sprite.
    const Glyph* Shape = nullptr;
    /// The start of a character's baseline, or the centre of a sprite.
    Vec2 Position;
    /// A character's em, or the side of a sprite's square.
    float Size = 0;
};

/// Breaks a rich text into lines and fits them into a box. It needs the fonts' metrics and draws nothing.
///
/// What wrapping cannot fit shrinks as a whole, and a word is split only when it would otherwise shrink below the
/// style's least size. Text is never cut off, but where the style bounds its lines: what does not fit them at the
/// least size is cut, and the last line ends with an ellipsis, then with the text's kept end (`<keep>`) whole.
class TextLayout {
public:
    /// Reads and measures the text. Call `Arrange` afterwards.
    void SetText(std::string_view markup, const TextStyle& style, const FontLibrary& fonts);

    /// The room that the text takes at its full size, wrapped to a width.
    Vec2 Measure(float maxWidth = TextStyle::Unbounded) const;

    /// Places the text in a box. A box with no width, or no height, sets no limit that way: the text is only aligned
    /// to it. `alignment` runs from (0, 0) for the bottom left to (1, 1).
    void Arrange(const Rect& box, Vec2 alignment);

    std::span<const PlacedElement> Elements() const { return _placed; }
    const RichText& Text() const { return _text; }
    /// Round the lines as they were arranged.
    const Rect& Bounds() const { return _bounds; }
    /// The upright line, of no width, in front of an element of a text that is aligned to the left.
    Rect CaretBefore(std::size_t index) const;
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// How far the text had to shrink; 1 when it did not.
    float Scale() const { return _scale; }
    /// The text is smaller than the style allows, or sticks out of its box.
    bool IsOverflowing() const { return _isOverflowing; }
    /// The text was cut to fit its bound on lines.
    bool IsCut() const { return !_lines.empty() && _lines.back().IsCut; }
    /// The characters that a reader sees, with the ellipsis: what `StripRichText` gives of a text that was not cut.
    std::string ShownText() const;

private:
    /// An element's measures at full size.
    struct Cell {
        const Glyph* Shape = nullptr;
        float Advance = 0;
        /// Against the cell before; it does not count at the start of a line.
        float Kerning = 0;
        float CapHeight = 0;
        bool IsSpace = false;
        bool CanBreakAfter = false;
    };

    /// The cells from `Begin` up to `End`. Spaces at the end take no width. A line that was cut ends with an
    /// ellipsis and the cells from `KeptBegin` up to `KeptEnd`, which its width counts.
    struct Line {
        std::size_t Begin = 0;
        std::size_t End = 0;
        float Width = 0;
        float Ascent = 0;
        float Descent = 0;
        bool IsCut = false;
        std::size_t KeptBegin = 0;
        std::size_t KeptEnd = 0;
    };

    /// How the lines are broken: at spaces alone, also inside words, or at spaces within the bound on lines, the rest
    /// cut off.
    enum class Fit { Whole, SplitWords, Cut };

    void MeasureCells(const FontLibrary& fonts);
    bool CanBreakAfter(std::size_t index) const;
    bool SeparatesDigitGroups(std::size_t index) const;
    Line TakeLine(std::size_t begin, float maxWidth, bool splitWords) const;
    void MeasureHeight(Line& line) const;
    Vec2 BreakLines(float maxWidth, Fit fit, std::vector<Line>& lines) const;
    void CutLines(float maxWidth, std::vector<Line>& lines) const;
    std::size_t KeptEndBegin() const;
    float WidthOf(std::size_t begin, std::size_t end) const;
    float EllipsisAdvance(int format) const;
    bool TryScale(float scale, Vec2 room, Fit fit);
    bool Shrink(float least, Vec2 room, Fit fit);
    void PlaceLine(const Line& line, const Rect& box, float alignment, float baseline);
    float PlaceCells(std::size_t begin, std::size_t end, float pen, float baseline);
    const TextFormat& FormatAt(std::size_t index) const { return _text.Formats[_text.Elements[index].Format]; }

    TextStyle _style;
    RichText _text;
    std::vector<Cell> _cells;
    /// The ellipsis of each format, for a text whose lines are bounded.
    std::vector<const Glyph*> _ellipses;
    std::vector<Line> _lines;
    std::vector<PlacedElement> _placed;
    Vec2 _fullSize;
    Rect _bounds;
    float _scale = 1;
    bool _isOverflowing = false;
};

} // namespace brackwold
