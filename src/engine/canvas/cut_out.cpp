/*
 * Draws a sheet with a rounded hole and lets pointers through where the hole child lies. The
 * hole's world rectangle, brought into local space by HoleRect, serves both drawing and hit
 * testing.
 */
#include "engine/canvas/cut_out.h"

#include "engine/render/draw_list.h"

namespace brackwold {

void CutOut::PlaceOver(const Widget& target) {
    const Rect area = target.WorldRect();
    const Vec2 size = TransformedBounds(GetNode().WorldTransform().Inverse(), area).Size();
    _hole->SetSize(size);
    // The layout must follow the new size before the hole is placed by its pivot.
    _hole->RebuildLayout();
    _hole->SetPosition(area.Min + area.Size() * _hole->Pivot());
}

bool CutOut::Covers(Vec2 point) const {
    return Widget::Covers(point) && !(_hole->IsActive() && HoleRect().Contains(point));
}

void CutOut::DrawContent(DrawList& list, const Affine& transform) {
    if (!_hole->IsActive()) {
        list.AddRect(transform, LocalRect(), GetColor());
        return;
    }
    // The sheet is the border of a clear box, made thick enough to reach every corner.
    const float thickness = Size().Length() + Distance(HoleRect().Center(), LocalRect().Center());
    // The clip trims the box where it reaches past the sheet. For a 300 by 400 sheet with a
    // centred hole the border is 500 thick, and its inner edge lies `_halo` outside the hole.
    list.PushClip(TransformedBounds(transform, LocalRect()));
    list.AddRoundedBox(transform, HoleRect().Expanded(_halo + thickness), _radius + thickness,
                       {.Fill = GetColor().WithAlpha(0), .Border = GetColor(), .BorderWidth = thickness});
    list.Pop();
}

Rect CutOut::HoleRect() const {
    return TransformedBounds(GetNode().WorldTransform().Inverse(), _hole->WorldRect());
}

} // namespace brackwold
