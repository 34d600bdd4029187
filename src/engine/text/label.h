#pragma once

#include "engine/canvas/widget.h"
#include "engine/text/text_block.h"

namespace brackwold {

/// A text on the canvas. It asks for the room that its text takes; given less, it wraps, then shrinks. With
/// `maxLines` it takes no more lines than that, and ends the last one with an ellipsis where it had to be cut.
///
///     <Label name="title" style="title" term="level_up"/>
///     <Label name="effect" style="body" align="top-left"/>
///     <Label name="name" style="strong" maxLines="1"/>
///
/// Code calls `SetText`, `SetTerm`, `SetColor` and `SetFontSize`.
class Label : public Widget, public TextBlock {
public:
    COMPONENT(Label, SetText, SetTerm, SetFont, SetFontSize, SetMinFontSize, SetLineHeight, SetWrap, SetMaxLines,
              SetOutline, SetShadow, SetOutlineColor);

    /// See `TextLayout`. In the node's coordinates.
    Rect CaretBefore(int index) const { return Arrange().CaretBefore(static_cast<std::size_t>(index)); }

    /// Up to the ellipsis, and with it, when the text was cut.
    std::string ShownText() const override;
    bool IsOverflowing() const override;
    /// The size of its letters once it has shrunk to fit its box.
    float ShownFontSize() const;
    /// What its letters cover as they are laid out, in the node's coordinates, and on how many lines.
    Rect TextBounds() const;
    int LineCount() const;

protected:
    Vec2 MeasureContent(float maxWidth) override;
    void DrawContent(DrawList& list, const Affine& transform) override;
    void OnTextChanged() override;

private:
    const TextLayout& Arrange() const;
};

extern template const ComponentType& ComponentTypeOf<Label>();

} // namespace brackwold
