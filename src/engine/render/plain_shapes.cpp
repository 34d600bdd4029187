/*
 * Turns a shape's fields into one draw-list call, working out its colours anew at each draw.
 */
#include "engine/render/plain_shapes.h"

#include "engine/render/draw_list.h"

namespace brackwold {

ShapePaint PlainShape::CurrentShapePaint() const {
    // Only the tint and the additive flag reach a shape; `ShapePaint` has no fields for the other
    // effects.
    const Paint paint = CurrentPaint();
    return {_fill * paint.Tint, _border * paint.Tint, _borderWidth, _softness, paint.Additive};
}

void Disc::Draw(DrawList& list, const Affine& transform) {
    list.AddDisc(transform, _radius, CurrentShapePaint(), _innerRadius, _arc);
}

void RoundedBox::Draw(DrawList& list, const Affine& transform) {
    list.AddRoundedBox(transform, *LocalBounds(), _cornerRadius, CurrentShapePaint());
}

} // namespace brackwold
