/*
 * Looks up a sprite once, when it is set, and draws it plain, sliced or tiled. Setters that affect
 * the extent report a change of bounds only when the value differs, so setting the same value
 * every frame costs little.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/render_system.h"

namespace brackwold {

void SpriteRenderer::SetSprite(const SpriteRef& sprite) {
    ShowSprite(Rendering().Sprites().Get(sprite));
}

void SpriteRenderer::SetSize(Vec2 size) {
    if (std::exchange(_size, size) != size)
        BoundsChanged();
}

void SpriteRenderer::SetFlipX(bool flip) {
    if (std::exchange(_flipX, flip) != flip)
        BoundsChanged();
}

void SpriteRenderer::SetFlipY(bool flip) {
    if (std::exchange(_flipY, flip) != flip)
        BoundsChanged();
}

Vec2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite ? _sprite->Size : Vec2::Zero());
}

void SpriteRenderer::Draw(DrawList& list, const Affine& transform) {
    if (!_sprite)
        return;
    // The flip applies before the node's transform, so it mirrors about the pivot: an area from -1
    // to 3 in x then covers -3 to 1.
    const Affine placed = transform * Flip();
    const Rect area = _sprite->BoundsAt(Size());
    // Tiling comes first, so a tiled sprite ignores its border.
    if (_tiled)
        list.AddTiled(placed, *_sprite, area, CurrentPaint(), _sprite->Size, _tileOffset);
    else if (_size && _sprite->HasBorder())
        list.AddSliced(placed, *_sprite, area, CurrentPaint());
    else
        list.AddSprite(placed, *_sprite, area, CurrentPaint());
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
    return _sprite ? TransformedBounds(Flip(), _sprite->BoundsAt(Size())) : Rect{};
}

template const ComponentType& ComponentTypeOf<SpriteRenderer>();

} // namespace brackwold
