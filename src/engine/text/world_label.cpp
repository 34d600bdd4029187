#include "engine/text/world_label.h"

namespace brackwold {

namespace {

/// The field's 36 units fill the canvas's 1920 pixels.
constexpr float UnitsPerPixel = 36.0f / 1920;
/// Room for an outline and a shadow, in ems.
constexpr float EdgeMargin = 0.25f;

} // namespace

void WorldLabel::Draw(DrawList& list, const Affine& transform) {
    Arrange();
    DrawText(list, transform * Affine::From({}, 0, Vec2::Uniform(UnitsPerPixel)), CurrentPaint().Tint);
}

std::optional<Rect> WorldLabel::LocalBounds() const {
    return TextBounds().Expanded(EdgeMargin * FontSize() * UnitsPerPixel);
}

Rect WorldLabel::TextBounds() const {
    const Rect pixels = Arrange().Bounds();
    return {pixels.Min * UnitsPerPixel, pixels.Max * UnitsPerPixel};
}

const TextLayout& WorldLabel::Arrange() const {
    return ArrangeText(Rect::FromCenter({}, {_width / UnitsPerPixel, 0}), Vec2::Uniform(0.5f));
}

template const ComponentType& ComponentTypeOf<WorldLabel>();

} // namespace brackwold
