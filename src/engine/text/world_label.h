#pragma once

#include "engine/render/drawable.h"
#include "engine/text/text_block.h"

namespace brackwold {

/// A text on the field, centred on its node: a damage number, a call-out. It needs no canvas, so hundreds are cheap.
///
///     <WorldLabel name="text" style="number" fontSize="44"/>
///
/// Sizes are canvas pixels here too, as they look from the usual distance, so both kinds of label share their styles.
class WorldLabel : public Drawable, public TextBlock {
public:
    COMPONENT(WorldLabel, SetText, SetTerm, SetFont, SetFontSize, SetMinFontSize, SetLineHeight, SetWrap, SetOutline,
              SetShadow, SetOutlineColor, _width);

    void Draw(DrawList& list, const Affine& transform) override;
    std::optional<Rect> LocalBounds() const override;
    /// What the text covers, in the node's units, without the margin for its edge that `LocalBounds` adds.
    Rect TextBounds() const;

private:
    const TextLayout& Arrange() const;

    /// What the text wraps to, in field units; 0 for no limit.
    float _width = 0;
};

extern template const ComponentType& ComponentTypeOf<WorldLabel>();

} // namespace brackwold
