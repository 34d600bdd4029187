#pragma once

#include "engine/canvas/widget.h"
#include "engine/text/text_block.h"

namespace brackwold {

/// A text on the canvas. It asks for the room that its text takes; given less, it wraps, then shrinks.
///
///     <Label name="title" style="title" term="level_up"/>
///     <Label name="effect" style="body" align="top-left"/>
///
/// Code calls `SetText`, `SetTerm`, `SetColor` and `SetFontSize`.
class Label : public Widget, public TextBlock {
public:
    COMPONENT(Label, SetText, SetTerm, SetFont, SetFontSize, SetMinFontSize, SetLineHeight, SetWrap, SetOutline,
              SetShadow, SetOutlineColor);

    /// See `TextLayout`. In the node's coordinates.
    Rect CaretBefore(int index) const { return Arrange().CaretBefore(static_cast<std::size_t>(index)); }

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
