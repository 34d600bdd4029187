/*
 * Draws the group between the push of a mask and its pop, so that the mask covers nothing drawn
 * afterwards; without a sprite the group is drawn unmasked.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/render_system.h"

namespace brackwold {

void SpriteMask::SetSprite(const SpriteRef& sprite) {
    _shape = Rendering().Sprites().Get(sprite);
}

void SpriteMask::Draw(DrawList& list, const Affine& transform) {
    if (!_shape)
        return SortingGroup::Draw(list, transform);
    list.PushMask({.Shape = _shape,
                   .Transform = transform,
                   .Area = _shape->BoundsAt(_size.value_or(_shape->Size)),
                   .Inverted = _inverted});
    SortingGroup::Draw(list, transform);
    list.Pop();
}

} // namespace brackwold
