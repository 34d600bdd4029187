#include "engine/text/text_layout.h"

#include "base/text/utf8.h"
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
constexpr char32_t Ellipsis = U'\u2026';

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
    // Lines past the bound would not show, so they take no room.
    return BreakLines(maxWidth, _style.MaxLines > 0 ? Fit::Cut : Fit::Whole, lines);
}

void TextLayout::Arrange(const Rect& box, Vec2 alignment) {
    const Vec2 room{LimitOf(box.Width()), LimitOf(box.Height())};
    const float least = std::clamp(_style.MinSize / _style.Size, SmallestScale, 1.0f);
    if (_style.MaxLines > 0) {
        // A bounded text shrinks as any does, and is cut where it still does not fit rather than split.
        _isOverflowing = !Shrink(least, room, Fit::Whole) && !TryScale(least, room, Fit::Cut);
        if (_isOverflowing)
            Shrink(SmallestScale, room, Fit::Cut);
    } else {
        _isOverflowing = !Shrink(least, room, Fit::Whole) && !Shrink(least, room, Fit::SplitWords);
        if (_isOverflowing)
            Shrink(SmallestScale, room, Fit::SplitWords);
    }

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
    _ellipses.clear();
    if (_style.MaxLines > 0) {
        for (const TextFormat& format : _text.Formats)
            _ellipses.push_back(&fonts.GetFont(format.Font.empty() ? _style.Font : format.Font).GetGlyph(Ellipsis));
    }
}

bool TextLayout::CanBreakAfter(std::size_t index) const {
    const char32_t character = _text.Elements[index].Character;
    // A hyphen after anything but a letter is a minus sign, and stays with its number.
    const bool isHyphen = character == '-' && index > 0 && _text.Elements[index - 1].Character >= 'A';
    return ((character == ' ' && !SeparatesDigitGroups(index) && !OpensAStep(_text.Elements, index)) || isHyphen) &&
           !FormatAt(index).NoBreak && !FormatAt(index).Kept;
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
    const auto measure = [this, &line](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            const TextFormat& format = FormatAt(i);
            const float middle = _cells[i].CapHeight / 2 + format.Rise;
            const float half = format.Size * _style.LineHeight / 2;
            line.Ascent = std::max(line.Ascent, half + middle);
            line.Descent = std::max(line.Descent, half - middle);
        }
    };
    measure(line.Begin, line.End);
    measure(line.KeptBegin, line.KeptEnd);
}

Vec2 TextLayout::BreakLines(float maxWidth, Fit fit, std::vector<Line>& lines) const {
    lines.clear();
    for (std::size_t begin = 0; begin < _cells.size(); begin = lines.back().End) {
        Line& line =
            lines.emplace_back(TakeLine(begin, _style.Wrap ? maxWidth : TextStyle::Unbounded, fit == Fit::SplitWords));
        MeasureHeight(line);
    }
    if (fit == Fit::Cut)
        CutLines(maxWidth, lines);
    Vec2 size;
    for (const Line& line : lines)
        size = {std::max(size.X, line.Width), size.Y + line.Ascent + line.Descent};
    return size;
}

/// Ends the text at the first line that is too wide, or else at the last line of the bound, once more text follows
/// it: that line takes what fits of the rest, an ellipsis and the text's kept end.
void TextLayout::CutLines(float maxWidth, std::vector<Line>& lines) const {
    const auto bound = static_cast<std::size_t>(_style.MaxLines);
    std::size_t last = 0;
    while (last < lines.size() && last + 1 < bound && lines[last].Width <= maxWidth + WidthTolerance)
        ++last;
    if (last >= lines.size() || (last + 1 == lines.size() && lines[last].Width <= maxWidth + WidthTolerance))
        return;

    const std::size_t begin = lines[last].Begin;
    // The kept end stays whole where it leaves room for the ellipsis; else it is cut as the rest is.
    std::size_t keptBegin = KeptEndBegin();
    float keptWidth = WidthOf(keptBegin, _cells.size());
    if (keptBegin <= begin || keptWidth + EllipsisAdvance(_text.Elements[keptBegin - 1].Format) > maxWidth) {
        keptBegin = _cells.size();
        keptWidth = 0;
    }
    Line line{begin, begin};
    line.IsCut = true;
    float pen = 0;
    std::size_t i = begin;
    for (; i < keptBegin && _text.Elements[i].Character != '\n'; ++i) {
        const Cell& cell = _cells[i];
        pen += cell.Advance + (i > begin ? cell.Kerning : 0);
        if (pen + EllipsisAdvance(_text.Elements[i].Format) + keptWidth > maxWidth + WidthTolerance)
            break;
        if (!cell.IsSpace) {
            line.End = i + 1;
            line.Width = pen;
        }
    }
    if (i == keptBegin) {
        // The rest fits whole after all: nothing is left out.
        const float kerning = keptBegin < _cells.size() && keptBegin > begin ? _cells[keptBegin].Kerning : 0;
        line = {begin, _cells.size(), pen + kerning + keptWidth};
    } else {
        line.Width +=
            EllipsisAdvance(_text.Elements[line.End > line.Begin ? line.End - 1 : line.Begin].Format) + keptWidth;
        line.KeptBegin = keptBegin;
        line.KeptEnd = _cells.size();
    }
    MeasureHeight(line);
    lines.resize(last);
    lines.push_back(line);
}

/// Where the characters in `<keep>` that end the text begin, after any new line: the end itself when there are none.
std::size_t TextLayout::KeptEndBegin() const {
    std::size_t begin = _cells.size();
    while (begin > 0 && FormatAt(begin - 1).Kept && _text.Elements[begin - 1].Character != '\n')
        --begin;
    return begin;
}

float TextLayout::WidthOf(std::size_t begin, std::size_t end) const {
    float width = 0;
    for (std::size_t i = begin; i < end; ++i)
        width += _cells[i].Advance + (i > begin ? _cells[i].Kerning : 0);
    return width;
}

float TextLayout::EllipsisAdvance(int format) const {
    const auto index = static_cast<std::size_t>(format);
    return _ellipses[index]->Advance * _text.Formats[index].Size;
}

bool TextLayout::TryScale(float scale, Vec2 room, Fit fit) {
    _scale = scale;
    _fullSize = BreakLines(room.X / scale, fit, _lines);
    const bool withinBound = _style.MaxLines == 0 || _lines.size() <= static_cast<std::size_t>(_style.MaxLines);
    return withinBound && _fullSize.X <= room.X / scale + WidthTolerance &&
           _fullSize.Y <= room.Y / scale + SpareLeading * _style.Size;
}

/// Leaves the lines at the largest scale that fits, or at the least one when none does.
bool TextLayout::Shrink(float least, Vec2 room, Fit fit) {
    if (TryScale(1, room, fit))
        return true;
    if (!TryScale(least, room, fit))
        return false;
    float fitting = least;
    float tooLarge = 1;
    for (int step = 0; step < ShrinkSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (TryScale(middle, room, fit) ? fitting : tooLarge) = middle;
    }
    return TryScale(fitting, room, fit);
}

std::string TextLayout::ShownText() const {
    std::string shown;
    const std::size_t end = _lines.empty() ? 0 : _lines.back().End;
    for (std::size_t i = 0; i < end; ++i) {
        if (!_text.Elements[i].IsSprite())
            AppendUtf8(shown, _text.Elements[i].Character);
    }
    if (IsCut()) {
        AppendUtf8(shown, Ellipsis);
        for (std::size_t i = _lines.back().KeptBegin; i < _lines.back().KeptEnd; ++i) {
            if (!_text.Elements[i].IsSprite())
                AppendUtf8(shown, _text.Elements[i].Character);
        }
    }
    return shown;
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

    pen = PlaceCells(line.Begin, line.End, pen, baseline);
    if (line.IsCut) {
        const int formatIndex = _text.Elements[line.End > line.Begin ? line.End - 1 : line.Begin].Format;
        const TextFormat& format = _text.Formats[static_cast<std::size_t>(formatIndex)];
        _placed.push_back({{.Character = Ellipsis, .Format = formatIndex},
                           _ellipses[static_cast<std::size_t>(formatIndex)],
                           {pen, baseline + format.Rise * _scale},
                           format.Size * _scale});
        PlaceCells(line.KeptBegin, line.KeptEnd, pen + EllipsisAdvance(formatIndex) * _scale, baseline);
    }
}

/// Returns the pen after them.
float TextLayout::PlaceCells(std::size_t begin, std::size_t end, float pen, float baseline) {
    for (std::size_t i = begin; i < end; ++i) {
        const Cell& cell = _cells[i];
        const TextFormat& format = FormatAt(i);
        pen += i > begin ? cell.Kerning * _scale : 0;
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
    return pen;
}

} // namespace brackwold
