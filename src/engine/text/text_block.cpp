/*
 * Carries a text from markup to quads in stages, each done only when the one before has changed. A
 * new text or style field resets the progress to stale; measuring, arranging and drawing then move
 * it forward. Drawing never arranges, so a changed text must pass through `ArrangeText` before it
 * shows again.
 */
#include "engine/text/text_block.h"

#include "engine/assets/assets.h"
#include "engine/text/font_library.h"
#include "engine/text/i_term_source.h"
#include "engine/text/rich_text.h"

namespace brackwold {

void TextBlock::SetText(const std::string& text) {
    // Otherwise a later change of language would overwrite the new text. `SetTerm` therefore
    // subscribes after calling this.
    _termSubscription.Clear();
    SetStyleField(_text, text);
}

void TextBlock::SetPlainText(const PlayerText& text) {
    SetText(EscapeRichText(text));
}

void TextBlock::SetTerm(const std::string& term) {
    SetText(_terms ? _terms->Translate(term) : term);
    if (_terms) {
        _terms->OnLanguageChanged()
            .Subscribe([this, term](Unit) { SetStyleField(_text, _terms->Translate(term)); })
            .AddTo(_termSubscription);
    }
}

Vec2 TextBlock::MeasureText(float maxWidth) const {
    EnsureMeasured();
    return _layout.Measure(maxWidth);
}

const TextLayout& TextBlock::ArrangeText(const Rect& box, Vec2 alignment) const {
    EnsureMeasured();
    // A fresh measurement needs arranging even in an unchanged box.
    if (_progress == Progress::Measured || box != _box || alignment != _alignment) {
        _box = box;
        _alignment = alignment;
        _layout.Arrange(box, alignment);
        _progress = Progress::Arranged;
    }
    return _layout;
}

void TextBlock::DrawText(DrawList& list, const Affine& transform, Color color) {
    if (_progress == Progress::Arranged) {
        _progress = Progress::Prepared;
        _painter.Prepare(_layout, _assets);
        _drawn.Forget();
    }
    // Outline and shadow setters leave the progress alone, so the edge is part of what the kept
    // quads are compared by.
    if (_progress == Progress::Prepared && color.A > 0)
        _drawn.Add(list, transform, {color, _edge}, [&] { _painter.Draw(list, transform, _layout, color, _edge); });
}

void TextBlock::EnsureMeasured() const {
    if (_progress == Progress::Stale) {
        _layout.SetText(_text, _style, _assets.Shared<FontLibrary>());
        _progress = Progress::Measured;
    }
}

} // namespace brackwold
