/*
 * Measures, draws and masks with one sprite, which is looked up once and then kept. DrawContent
 * and MaskChildren take the same area and mirroring, so a mask lines up with its picture. Setters
 * that can alter the natural size invalidate the layout, while those for paint and fill only show
 * at the next draw.
 */
#include "engine/canvas/image.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite_catalog.h"

namespace brackwold {

namespace {

constexpr float FullTurnDegrees = 360;
constexpr float TopDegrees = 90;

} // namespace

const Sprite* Image::GetSprite() const {
    // An empty optional means not looked up yet, while a null inside it means that there is no
    // sprite, so a failed lookup is not repeated.
    if (!_resolved)
        _resolved = _sprites.Get(_sprite);
    return *_resolved;
}

void Image::SetSprite(const SpriteRef& sprite) {
    if (sprite == _sprite)
        return;
    _sprite = sprite;
    _resolved = _sprites.Get(sprite);
    InvalidateLayout();
}

void Image::SetSprite(const Sprite* sprite) {
    // Before the first lookup nothing compares equal, not even null, so a null given then still
    // clears the stored name.
    if (_resolved == sprite)
        return;
    _sprite = sprite ? SpriteRef(sprite->Name) : SpriteRef();
    _resolved = sprite;
    InvalidateLayout();
}

void Image::SetNativeSize() {
    if (const Sprite* sprite = GetSprite())
        SetSize(sprite->Size * _spriteScale);
}

void Image::SetFill(Color color, float phase) {
    _effects.FillColor = color;
    _effects.FillPhase = phase;
}

void Image::Awake() {
    Widget::Awake();
    GetSprite();
}

Vec2 Image::MeasureContent(float maxWidth) {
    const Sprite* sprite = GetSprite();
    const bool keepsAspect = _mode == ImageMode::Auto && !IsSliced();
    if (!sprite || (!keepsAspect && GetNode().ChildCount() > 0))
        return {};

    Vec2 size = sprite->Size * _spriteScale;
    // The sprite also lies under the padding, so padding is added here and taken off at the end. A
    // 200 by 100 sprite offered 80 with padding of 10 all round is scaled to 100 by 50 and answers
    // 80 by 30.
    const float widest = maxWidth + Padding().Size().X;
    if (keepsAspect && FixedHeight())
        size *= *FixedHeight() / size.Y;
    else if (keepsAspect && (FixedWidth() || size.X > widest))
        size *= widest / size.X;
    return size - Padding().Size();
}

void Image::DrawContent(DrawList& list, const Affine& transform) {
    const Sprite* sprite = GetSprite();
    if (!sprite || _fillAmount <= 0 || (_mask && !_showMask))
        return;

    const Affine mirrored = Mirrored(transform);
    const Rect area = SpriteArea(*sprite);
    const Paint paint = CurrentPaint();
    const bool turns = _fillMethod == FillMethod::Clockwise || _fillMethod == FillMethod::Anticlockwise;
    // Angles rise anticlockwise from the right, so a quarter filled clockwise sweeps -90 from the
    // top. A full turn needs no sweep and is drawn below as a plain rectangle.
    if (turns && _fillAmount < 1) {
        const float sweep = _fillAmount * FullTurnDegrees;
        list.AddRadial(mirrored, *sprite, area, paint, TopDegrees,
                       _fillMethod == FillMethod::Clockwise ? -sweep : sweep);
        return;
    }

    // The intersection crops what a covering sprite has outside the widget.
    const Rect shown = FilledPart(area.Intersection(LocalRect()), _fillAmount);
    // Adding `area.Min - shown.Min` holds the tiles to the full area, so they don't slide as a
    // fill from the right or top moves the shown corner.
    if (_mode == ImageMode::Tiled)
        list.AddTiled(mirrored, *sprite, shown, paint, sprite->Size * _spriteScale, _tileOffset + area.Min - shown.Min);
    else {
        // Whatever shapes the quads, apart from the transform, has to be in the `Drawn` key as
        // well as in the AddSliced call.
        const float borderScale = IsSliced() ? _spriteScale : 0;
        _drawn.Add(list, mirrored, {sprite, area, shown, paint, borderScale},
                   [&] { list.AddSliced(mirrored, *sprite, area, paint, borderScale, &shown); });
    }
}

bool Image::MaskChildren(DrawList& list, const Affine& transform) {
    const Sprite* sprite = GetSprite();
    if (!_mask || !sprite)
        return Widget::MaskChildren(list, transform);
    // The mask takes the whole sprite area, so the fill amount doesn't narrow it, and it applies
    // even when the mask itself isn't shown.
    list.PushMask({sprite, Mirrored(transform), SpriteArea(*sprite), _spriteScale});
    return true;
}

Paint Image::CurrentPaint() const {
    // Tint, grey and additive are overwritten from the widget's own fields, and the shared
    // material is combined last.
    Paint paint = _effects;
    paint.Tint = GetColor();
    paint.Grey = _grey ? 1 : 0;
    paint.Additive = _additive;
    return _material ? Combine(paint, *_material) : paint;
}

Rect Image::FilledPart(const Rect& area, float amount) const {
    // With a width of 200 and an amount of 0.25, a fill from the right insets the left edge by
    // 150.
    const Vec2 hidden = area.Size() * (1 - amount);
    switch (_fillMethod) {
    case FillMethod::FromRight: return Insets{.Left = hidden.X}.Shrink(area);
    case FillMethod::FromBottom: return Insets{.Top = hidden.Y}.Shrink(area);
    case FillMethod::FromTop: return Insets{.Bottom = hidden.Y}.Shrink(area);
    default: return Insets{.Right = hidden.X}.Shrink(area);
    }
}

bool Image::IsSliced() const {
    return _mode == ImageMode::Auto && GetSprite() && GetSprite()->HasBorder();
}

Rect Image::SpriteArea(const Sprite& sprite) const {
    const Rect bounds = LocalRect();
    if (IsSliced() || _mode == ImageMode::Stretch || _mode == ImageMode::Tiled)
        return bounds;
    // A 100 by 50 sprite in a 200 by 200 rectangle has ratios 2 and 4, so it fits at 200 by 100
    // and covers at 400 by 200. The braces make minmax return values, not references to
    // temporaries.
    const auto [fitting, covering] = std::minmax({bounds.Width() / sprite.Size.X, bounds.Height() / sprite.Size.Y});
    return Rect::FromCenter(bounds.Center(), sprite.Size * (_mode == ImageMode::Cover ? covering : fitting));
}

Affine Image::Mirrored(const Affine& transform) const {
    if (!_flipX && !_flipY)
        return transform;
    const Vec2 scale{_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f};
    const Vec2 middle = LocalRect().Center();
    // Scaling alone would mirror about the origin, so the shift puts the middle back. With x from
    // 0 to 100 the shift is 100, and 20 lands on 80.
    return transform * Affine::From(middle - middle * scale, 0, scale);
}

template const ComponentType& ComponentTypeOf<Image>();

} // namespace brackwold
