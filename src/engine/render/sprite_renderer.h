#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite_ref.h"

namespace brackwold {

struct Sprite;

/// Shows one sprite, with its pivot on the node.
///
///     <SpriteRenderer sprite="effects/glow" size="3" color="#ffc531" additive="true" sortingLayer="effects"/>
///
/// Given a size, the sprite is stretched to it, but for its border if it has one; or repeated, when `tiled`.
class SpriteRenderer : public Drawable {
public:
    COMPONENT(SpriteRenderer, SetSprite, SetSize, _flipX, _flipY, _tiled, _tileOffset);

    /// Null when it shows nothing.
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const SpriteRef& sprite);
    /// The same without a look-up, as frame-by-frame animation does.
    void ShowSprite(const Sprite* sprite) {
        if (std::exchange(_sprite, sprite) != sprite)
            BoundsChanged();
    }

    /// The sprite's natural size, until one is set.
    Vec2 Size() const;
    void SetSize(Vec2 size);

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip);
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip);

    /// Slides the tiles within the area, in units.
    void SetTileOffset(Vec2 offset) { _tileOffset = offset; }

    void Draw(DrawList& list, const Affine& transform) override;
    std::optional<Rect> LocalBounds() const override;
    bool HasSteadyBounds() const override { return true; }

private:
    Affine Flip() const { return {{_flipX ? -1.0f : 1.0f, 0}, {0, _flipY ? -1.0f : 1.0f}}; }

    const Sprite* _sprite = nullptr;
    std::optional<Vec2> _size;
    Vec2 _tileOffset;
    bool _flipX = false;
    bool _flipY = false;
    bool _tiled = false;
};

extern template const ComponentType& ComponentTypeOf<SpriteRenderer>();

} // namespace brackwold
