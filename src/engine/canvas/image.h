#pragma once

#include "engine/canvas/widget.h"
#include "engine/render/paint.h"
#include "engine/render/quad_cache.h"
#include "engine/render/sprite_ref.h"

#include <memory>

namespace brackwold {

class SpriteCatalog;
struct Sprite;

/// How a sprite meets its rectangle. Auto is nine-slice for a sprite with a border; any other keeps its aspect and
/// fits inside. Cover keeps the aspect too, and crops what sticks out.
NAMED_ENUM(ImageMode, Auto, Stretch, Cover, Tiled);

/// How an image appears as its fill amount rises. The turning ones start at the top.
NAMED_ENUM(FillMethod, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise);

/// A sprite in a rectangle, and the background of its children: `<Image sprite="ui/card" layout="row" padding="24">`.
/// Given only a width or a height, the other follows from the sprite. With no sprite it draws nothing.
class Image : public Widget {
public:
    /// Null when there is none.
    const Sprite* GetSprite() const;
    const SpriteRef& SpriteName() const { return _sprite; }
    void SetSprite(const SpriteRef& sprite);
    void SetSprite(const Sprite* sprite);
    /// Fixes the size at the sprite's own.
    void SetNativeSize();
    void SetMode(ImageMode mode) { SetLayoutField(_mode, mode); }

    /// How much of it shows, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }

    /// Mirrors the sprite but not the children.
    void SetFlipX(bool flips) { _flipX = flips; }
    void SetFlipY(bool flips) { _flipY = flips; }
    bool FlipsY() const { return _flipY; }
    /// Slides a tiled sprite, in canvas units.
    void SetTileOffset(Vec2 offset) { _tileOffset = offset; }

    void SetGrey(bool grey) { _grey = grey; }
    bool IsGrey() const { return _grey; }
    /// These do what the fields of `Paint` say.
    void SetFill(Color color, float phase);
    void SetDissolve(float amount) { _effects.Dissolve = amount; }
    void SetShine(float location) { _effects.Shine = location; }
    void SetBrightness(float factor) { _effects.Brightness = factor; }
    /// A paint laid over the image's own, which many can share. Null takes it away.
    const std::shared_ptr<const Paint>& Material() const { return _material; }
    void SetMaterial(std::shared_ptr<const Paint> material) { _material = std::move(material); }

protected:
    void Awake() override;
    Vec2 MeasureContent(float maxWidth) override;
    void DrawContent(DrawList& list, const Affine& transform) override;
    bool MaskChildren(DrawList& list, const Affine& transform) override;
    bool BlocksByDefault() const override { return IsSliced(); }

    virtual Paint CurrentPaint() const;
    /// The part of an area that a straight fill shows.
    Rect FilledPart(const Rect& area, float amount) const;
    const SpriteCatalog& Sprites() const { return _sprites; }
    float SpriteScale() const { return _spriteScale; }

private:
    /// What the quads of a stretched or sliced sprite follow, but for where it stands.
    struct Drawn {
        const Sprite* Shape = nullptr;
        Rect Area;
        Rect Shown;
        Paint Look;
        float BorderScale = 0;

        bool operator==(const Drawn&) const = default;
    };

    bool IsSliced() const;
    Rect SpriteArea(const Sprite& sprite) const;
    Affine Mirrored(const Affine& transform) const;

    SpriteCatalog& _sprites = Inject();
    SpriteRef _sprite;
    mutable std::optional<const Sprite*> _resolved;
    ImageMode _mode = ImageMode::Auto;
    /// Scales the natural size, the nine-slice border and the tiles.
    float _spriteScale = 1;
    Vec2 _tileOffset;
    FillMethod _fillMethod = FillMethod::FromLeft;
    float _fillAmount = 1;
    bool _flipX = false;
    bool _flipY = false;
    bool _grey = false;
    bool _additive = false;
    /// Children show only as far as the sprite is opaque.
    bool _mask = false;
    bool _showMask = true;
    Paint _effects;
    std::shared_ptr<const Paint> _material;
    QuadCache<Drawn> _drawn;

    COMPONENT(Image, _sprite, _mode, _spriteScale, _tileOffset, _fillMethod, _fillAmount, _flipX, _flipY, _grey,
              _additive, _mask, _showMask);
};

extern template const ComponentType& ComponentTypeOf<Image>();

} // namespace brackwold
