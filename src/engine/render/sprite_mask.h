#pragma once

#include "engine/render/sorting_group.h"
#include "engine/render/sprite_ref.h"

namespace brackwold {

struct Sprite;

/// A sorting group that shows only through a sprite, or only outside it when inverted. The sprite itself isn't drawn.
/// Each mask costs two draw calls, so give none to something that comes by the hundred.
class SpriteMask final : public SortingGroup {
public:
    COMPONENT(SpriteMask, SetSprite, SetSize, _inverted);

    void SetSprite(const SpriteRef& sprite);
    /// The sprite's natural size until this is called.
    void SetSize(Vec2 size) { _size = size; }

    void Draw(DrawList& list, const Affine& transform) override;

private:
    const Sprite* _shape = nullptr;
    std::optional<Vec2> _size;
    bool _inverted = false;
};

} // namespace brackwold
