/*
 * Keeps a value within a range and draws its share of the range as a fill over the track that
 * Image draws. Changes of value and range both pass through SetValue, which ends in the OnValueSet
 * hook for subclasses.
 */
#include "engine/canvas/progress_bar.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite_catalog.h"

namespace brackwold {

void ProgressBar::Awake() {
    Image::Awake();
    _resolvedFill = Sprites().Get(_fillSprite);
}

void ProgressBar::SetValue(float value) {
    // Rounding comes before clamping, so a limit that is not whole can still be the result: with a
    // maximum of 2.5, 2.6 becomes 3 and then 2.5.
    if (_wholeNumbers)
        value = std::nearbyint(value);
    // Not-a-number fails the comparison and so falls to the minimum.
    value = value > _minValue ? std::min(value, _maxValue) : _minValue;
    // The hook runs even when the value stays the same, and is told which it was.
    OnValueSet(std::exchange(_value, value) != value);
}

void ProgressBar::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    // A maximum below the minimum is raised to it, leaving a range of one value.
    _maxValue = std::max(minValue, maxValue);
    SetValue(_value);
}

void ProgressBar::SetFillSprite(const SpriteRef& sprite) {
    _fillSprite = sprite;
    _resolvedFill = Sprites().Get(sprite);
}

void ProgressBar::DrawContent(DrawList& list, const Affine& transform) {
    Image::DrawContent(list, transform);
    const Rect track = ContentRect();
    const Rect filled = FilledPart(track, Fraction());
    if (filled.IsEmpty())
        return;
    if (!_resolvedFill) {
        list.AddRect(transform, filled, _fillColor);
        return;
    }

    // A nine-slice fill keeps both its rounded ends, and is cropped only once it is shorter than the bar is thick.
    const float thickness = std::min(track.Width(), track.Height());
    // A track of 200 by 20 gives 0.1. At a fraction of 0.04 the sprite is laid out 20 long and
    // cropped to 8; at 0.5 layout and crop are both 100. A sprite without a border is laid out
    // over the whole track and cropped.
    const float shortest = thickness / std::max(track.Width(), track.Height());
    const Rect area = _resolvedFill->HasBorder() ? FilledPart(track, std::max(Fraction(), shortest)) : track;
    Paint paint = CurrentPaint();
    paint.Tint = _fillColor;
    list.AddSliced(transform, *_resolvedFill, area, paint, SpriteScale(), &filled);
}

template const ComponentType& ComponentTypeOf<ProgressBar>();

} // namespace brackwold
