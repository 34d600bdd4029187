/*
 * Draws a gauge as rounded boxes, back to front: outlined groove, recent loss, current value.
 * _recentValue trails _value, and the gap between them is the pale part.
 */
#include "engine/render/world_bar.h"

#include "engine/render/draw_list.h"

namespace brackwold {

namespace {

constexpr Color OutlineColor = Color::FromRgb(0x1d1530);
constexpr Color GrooveColor = Color::FromRgb(0x40356b);
constexpr Color LostColor = Color::FromRgb(0xfff3d6);
constexpr float OutlineShareOfHeight = 0.2f;
constexpr float DrainPerSecond = 0.8f;

} // namespace

void WorldBar::LateUpdate() {
    // A rise is followed at once, a fall at a fixed rate: from 1 to 0.6 the pale part takes 0.4 /
    // 0.8 = 0.5 seconds to vanish.
    _recentValue = std::max(_value, _recentValue - DrainPerSecond * DeltaTime());
}

void WorldBar::Draw(DrawList& list, const Affine& transform) {
    const Paint paint = CurrentPaint();
    const Rect frame = *LocalBounds();
    const float outline = _size.Y * OutlineShareOfHeight;
    list.AddRoundedBox(transform, frame, _size.Y, {GrooveColor * paint.Tint, OutlineColor * paint.Tint, outline});

    const Rect groove = frame.Expanded(-outline);
    const auto fill = [&](float share, Color color) {
        const Rect filled{groove.Min, {Lerp(groove.Min.X, groove.Max.X, share), groove.Max.Y}};
        list.AddRoundedBox(transform, filled, _size.Y, {color * paint.Tint});
    };
    // Drawn from the left edge like the value, which then covers all but the part just lost.
    if (_recentValue > _value)
        fill(_recentValue, LostColor);
    fill(_value, (_fill * paint.Brightness).WithAlpha(_fill.A));
}

} // namespace brackwold
