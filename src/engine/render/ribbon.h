#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite_ref.h"

#include <span>

namespace brackwold {

struct Sprite;

/// A band along a path: what lines, trails and lightning have in common. Its width and colour change evenly from the
/// first point to the last, and its sprite is stretched from left to right over the whole length. A `coreColor` adds
/// a thinner band on top, which makes a beam look hot.
class Ribbon : public Drawable {
public:
    COMPONENT(Ribbon, SetSprite, SetWidth, SetEndWidth, SetEndColor, SetCoreColor);

    /// "effects/line", which is solid, until this is called. "effects/beam" glows.
    void SetSprite(const SpriteRef& sprite);
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    /// The same as the width until this is called.
    void SetEndWidth(float width) { _endWidth = width; }
    /// Multiplies the drawable's colour at the last point.
    void SetEndColor(Color color) { _endColor = color; }
    void SetCoreColor(Color color) { _coreColor = color; }

protected:
    Ribbon();

    void DrawPath(DrawList& list, const Affine& transform, std::span<const Vec2> path, bool closed = false) const;

private:
    void DrawBand(DrawList& list, const Affine& transform, std::span<const Vec2> path, bool closed, float widthShare,
                  const Paint& paint) const;

    const Sprite* _sprite;
    float _width = 0.2f;
    std::optional<float> _endWidth;
    Color _endColor;
    Color _coreColor = Color::Clear();
};

} // namespace brackwold
