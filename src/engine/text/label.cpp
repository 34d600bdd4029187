/*
 * Reads what is shown and draws it from one cached arrangement in the content box, so line count,
 * bounds and shrunken size describe the drawn letters.
 */
#include "engine/text/label.h"

namespace brackwold {

std::string Label::ShownText() const {
    const TextLayout& layout = Arrange();
    return layout.IsCut() ? layout.ShownText() : StripRichText(Text());
}

bool Label::IsOverflowing() const {
    return Arrange().IsOverflowing();
}

float Label::ShownFontSize() const {
    return FontSize() * Arrange().Scale();
}

Rect Label::TextBounds() const {
    return Arrange().Bounds();
}

int Label::LineCount() const {
    return Arrange().LineCount();
}

Vec2 Label::MeasureContent(float maxWidth) {
    const Vec2 size = MeasureText(maxWidth);
    // A word wider than `maxWidth` is not split while measuring, so the measured width can exceed
    // it.
    return {std::min(size.X, maxWidth), size.Y};
}

void Label::DrawContent(DrawList& list, const Affine& transform) {
    // `DrawText` paints the last arrangement, so this must come first.
    Arrange();
    DrawText(list, transform, GetColor());
}

void Label::OnTextChanged() {
    InvalidateLayout();
}

const TextLayout& Label::Arrange() const {
    return ArrangeText(ContentRect(), FractionOf(Align()));
}

template const ComponentType& ComponentTypeOf<Label>();

} // namespace brackwold
