#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "base/text/player_text.h"
#include "engine/render/quad_cache.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_painter.h"

#include <string>
#include <string_view>

namespace brackwold {

class ITermSource;

/// The text side of `Label` and `WorldLabel`: a rich text (see `RichText`), its style, and its layout, which is worked
/// out only when it is needed and kept until something changes. Setting the same value again costs nothing.
class TextBlock {
public:
    virtual ~TextBlock() = default;

    /// With its tags.
    const std::string& Text() const { return _text; }
    /// Also ends the showing of a term.
    void SetText(const std::string& text);
    /// Shows what a player wrote as it was written, never as markup.
    void SetPlainText(const PlayerText& text);

    /// Shows a localised text, and follows the language from now on.
    void SetTerm(const std::string& term);

    /// In canvas pixels an em. This is the size that the text has unless it must shrink to fit.
    float FontSize() const { return _style.Size; }
    void SetFontSize(float size) { SetStyleField(_style.Size, std::max(1.0f, size)); }

    /// These do what the fields of `TextStyle` and `TextEdge` say.
    void SetFont(const std::string& name) { SetStyleField(_style.Font, name); }
    void SetMinFontSize(float size) { SetStyleField(_style.MinSize, size); }
    void SetLineHeight(float ems) { SetStyleField(_style.LineHeight, ems); }
    void SetWrap(bool wrap) { SetStyleField(_style.Wrap, wrap); }
    void SetMaxLines(int lines) { SetStyleField(_style.MaxLines, std::max(0, lines)); }
    void SetOutline(float ems) { _edge.Outline = ems; }
    void SetShadow(float ems) { _edge.Shadow = ems; }
    void SetOutlineColor(Color color) { _edge.Ink = color; }

    /// The room that the text takes at its full size, in canvas pixels.
    Vec2 MeasureText(float maxWidth = TextStyle::Unbounded) const;

protected:
    /// The text, or something else that bears on its size, has changed.
    virtual void OnTextChanged() {}

    /// `alignment` runs from (0, 0) for the bottom left to (1, 1).
    const TextLayout& ArrangeText(const Rect& box, Vec2 alignment) const;

    /// Draws the text as it was last arranged.
    void DrawText(DrawList& list, const Affine& transform, Color color);

private:
    enum class Progress { Stale, Measured, Arranged, Prepared };

    /// What the quads of a prepared text follow, but for where it stands.
    struct Drawn {
        Color Tint;
        TextEdge Edge;

        bool operator==(const Drawn&) const = default;
    };

    template <class T>
    void SetStyleField(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        _progress = Progress::Stale;
        OnTextChanged();
    }

    void EnsureMeasured() const;

    Assets& _assets = Inject();
    ITermSource* _terms = InjectOptional();
    TransientDisposer _termSubscription;
    std::string _text;
    TextStyle _style;
    TextEdge _edge;
    TextPainter _painter;
    QuadCache<Drawn> _drawn;
    mutable TextLayout _layout;
    mutable Rect _box;
    mutable Vec2 _alignment;
    mutable Progress _progress = Progress::Stale;
};

} // namespace brackwold
