#include "engine/text/text_layout.h"

#include "engine/text/font_library.h"

namespace brackwold {

namespace {

// In ems.
constexpr float SpriteSide = 1.28f;
constexpr float SpriteAdvance = 1.34f;
/// The title font's own space is so narrow that outlines would close it.
constexpr float NarrowestSpace = 0.26f;
/// The blank above the first line and below the last one, which may stick out of the box.
constexpr float SpareLeading = 0.3f;

/// Keeps a text from wrapping, through rounding, in a box of its own measured width. In pixels.
constexpr float WidthTolerance = 0.5f;
constexpr float SmallestScale = 0.3f;
constexpr int ShrinkSteps = 6;

float LimitOf(float length) {
    return length > 0 ? length : TextStyle::Unbounded;
}

/// A value and the step to its next level, "+3% (+3%)", read as one: the step alone on a line names nothing.
template <typename Elements>
bool OpensAStep(const Elements& elements, std::size_t index) {
    const auto at = [&elements](std::size_t i) { return i < elements.size() ? elements[i].Character : U'\0'; };
    const char32_t sign = at(index + 2);
    return at(index + 1) == '(' && (sign == '+' || sign == '-' || (sign >= '0' && sign <= '9'));
}

} // namespace

void TextLayout::SetText(std::string_view markup, const TextStyle& style, const FontLibrary& fonts) {
    _style = style;
    _text.Parse(markup, style.Size);
    MeasureCells(fonts);
}

Vec2 TextLayout::Measure(float maxWidth) const {
    std::vector<Line> lines;
    return BreakLines(maxWidth, false, lines);
}

void TextLayout::Arrange(const Rect& box, Vec2 alignment) {
    const Vec2 room{LimitOf(box.Width()), LimitOf(box.Height())};
    const float least = std::clamp(_style.MinSize / _style.Size, SmallestScale, 1.0f);
    _isOverflowing = !Shrink(least, room, false) && !Shrink(least, room, true);
    if (_isOverflowing)
        Shrink(SmallestScale, room, true);

    const float height = _fullSize.Y * _scale;
    float top = box.Max.Y - (box.Height() - height) * (1 - alignment.Y);
    const float anchor = box.Min.X + box.Width() * alignment.X;
    _bounds = {{anchor, top - height}, {anchor, top}};
    _placed.clear();
    for (const Line& line : _lines) {
        PlaceLine(line, box, alignment.X, top - line.Ascent * _scale);
        top -= (line.Ascent + line.Descent) * _scale;
    }
}

void TextLayout::MeasureCells(const FontLibrary& fonts) {
    _cells.clear();
    const Font* font = nullptr;
    float capHeight = 0;
    for (std::size_t i = 0; i < _text.Elements.size(); ++i) {
        const TextElement& element = _text.Elements[i];
        const TextFormat& format = FormatAt(i);
        if (i == 0 || element.Format != _text.Elements[i - 1].Format) {
            font = &fonts.GetFont(format.Font.empty() ? _style.Font : format.Font);
            capHeight = font->CapHeight() * format.Size;
        }
        Cell cell{.Advance = SpriteAdvance * format.Size,
                  .CapHeight = capHeight,
                  .IsSpace = element.Character == ' ' || element.Character == '\n',
                  .CanBreakAfter = CanBreakAfter(i)};
        if (!element.IsSprite()) {
            cell.Shape = &font->GetGlyph(cell.IsSpace ? U' ' : element.Character);
            cell.Advance = std::max(cell.Shape->Advance, cell.IsSpace ? NarrowestSpace : 0) * format.Size;
            if (i > 0 && _cells.back().Shape)
                cell.Kerning = Font::Kerning(*_cells.back().Shape, *cell.Shape) * format.Size;
        }
        _cells.push_back(cell);
    }
}

bool TextLayout::CanBreakAfter(std::size_t index) const {
    const char32_t character = _text.Elements[index].Character;
    // A hyphen after anything but a letter is a minus sign, and stays with its number.
    const bool isHyphen = character == '-' && index > 0 && _text.Elements[index - 1].Character >= 'A';
    return ((character == ' ' && !SeparatesDigitGroups(index) && !OpensAStep(_text.Elements, index)) || isHyphen) &&
           !FormatAt(index).NoBreak;
}

bool TextLayout::SeparatesDigitGroups(std::size_t index) const {
    // Amounts are grouped by spaces ("6 000"): a space between a digit and a group of three stays inside its number.
    const auto isDigit = [this](std::size_t at) {
        return at < _text.Elements.size() && _text.Elements[at].Character >= '0' && _text.Elements[at].Character <= '9';
    };
    return index > 0 && isDigit(index - 1) && isDigit(index + 1) && isDigit(index + 2) && isDigit(index + 3) &&
           !isDigit(index + 4);
}

TextLayout::Line TextLayout::TakeLine(std::size_t begin, float maxWidth, bool splitWords) const {
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (std::size_t i = begin; i < _cells.size(); ++i) {
        const Cell& cell = _cells[i];
        pen += cell.Advance + (i > begin ? cell.Kerning : 0);
        if (!cell.IsSpace && pen > maxWidth + WidthTolerance && (atLastBreak || (splitWords && i > begin)))
            return atLastBreak.value_or(line);
        line.End = i + 1;
        line.Width = cell.IsSpace ? line.Width : pen;
        if (_text.Elements[i].Character == '\n')
            break;
        if (cell.CanBreakAfter && line.Width > 0)
            atLastBreak = line;
    }
    return line;
}

void TextLayout::MeasureHeight(Line& line) const {
    for (std::size_t i = line.Begin; i < line.End; ++i) {
        const TextFormat& format = FormatAt(i);
        const float middle = _cells[i].CapHeight / 2 + format.Rise;
        const float half = format.Size * _style.LineHeight / 2;
        line.Ascent = std::max(line.Ascent, half + middle);
        line.Descent = std::max(line.Descent, half - middle);
    }
}

Vec2 TextLayout::BreakLines(float maxWidth, bool splitWords, std::vector<Line>& lines) const {
    lines.clear();
    Vec2 size;
    for (std::size_t begin = 0; begin < _cells.size(); begin = lines.back().End) {
        Line& line = lines.emplace_back(TakeLine(begin, _style.Wrap ? maxWidth : TextStyle::Unbounded, splitWords));
        MeasureHeight(line);
        size = {std::max(size.X, line.Width), size.Y + line.Ascent + line.Descent};
    }
    return size;
}

bool TextLayout::TryScale(float scale, Vec2 room, bool splitWords) {
    _scale = scale;
    _fullSize = BreakLines(room.X / scale, splitWords, _lines);
    return _fullSize.X <= room.X / scale + WidthTolerance && _fullSize.Y <= room.Y / scale + SpareLeading * _style.Size;
}

/// Leaves the lines at the largest scale that fits, or at the least one when none does.
bool TextLayout::Shrink(float least, Vec2 room, bool splitWords) {
    if (TryScale(1, room, splitWords))
        return true;
    if (!TryScale(least, room, splitWords))
        return false;
    float fitting = least;
    float tooLarge = 1;
    for (int step = 0; step < ShrinkSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (TryScale(middle, room, splitWords) ? fitting : tooLarge) = middle;
    }
    return TryScale(fitting, room, splitWords);
}

Rect TextLayout::CaretBefore(std::size_t index) const {
    Vec2 top{_bounds.Min.X, _bounds.Max.Y};
    for (const Line& line : _lines) {
        const float height = (line.Ascent + line.Descent) * _scale;
        if (index < line.End) {
            for (std::size_t i = line.Begin; i < index; ++i)
                top.X += (_cells[i].Advance + (i > line.Begin ? _cells[i].Kerning : 0)) * _scale;
            return {{top.X, top.Y - height}, top};
        }
        top.Y -= height;
    }
    return {top, top};
}

void TextLayout::PlaceLine(const Line& line, const Rect& box, float alignment, float baseline) {
    const float width = line.Width * _scale;
    float pen = box.Min.X + (box.Width() - width) * FormatAt(line.Begin).Align.value_or(alignment);
    _bounds.Min.X = std::min(_bounds.Min.X, pen);
    _bounds.Max.X = std::max(_bounds.Max.X, pen + width);

    for (std::size_t i = line.Begin; i < line.End; ++i) {
        const Cell& cell = _cells[i];
        const TextFormat& format = FormatAt(i);
        pen += i > line.Begin ? cell.Kerning * _scale : 0;
        const Vec2 origin{pen, baseline + format.Rise * _scale};
        const float size = format.Size * _scale;
        if (!cell.Shape) {
            const Vec2 center = origin + Vec2{cell.Advance, cell.CapHeight} * (_scale / 2);
            _placed.push_back({_text.Elements[i], nullptr, center, size * SpriteSide});
        } else if (!cell.Shape->Bounds.IsEmpty()) {
            _placed.push_back({_text.Elements[i], cell.Shape, origin, size});
        }
        pen += cell.Advance * _scale;
    }
}

} // namespace brackwold
