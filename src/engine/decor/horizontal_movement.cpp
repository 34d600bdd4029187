/*
 * Drifts widgets by their offset and world sprites by their local position, and brings them back
 * once they have left the view.
 */
#include "engine/decor/horizontal_movement.h"

#include "engine/canvas/ui_utility.h"
#include "engine/canvas/widget.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"

namespace brackwold {

void ObjectHorizontalMovement::Update() {
    Vec2 offset = _image->Offset() + Vec2{_speed * DeltaTime(), 0};
    const bool isCulled = IsCulled(*_image);
    const Widget* reference = _referenceRect ? _referenceRect : _image->ParentWidget();
    // Only the update in which culling begins resets the offset. A widget still culled at its new
    // place can therefore drift on into sight.
    if (!std::exchange(_wasCulled, isCulled) && isCulled && reference)
        offset.X = reference->Width();
    _image->SetOffset(offset);
}

void SpriteRendererObjectHorizontalMovement::Start() {
    // Measured once: a view 20 wide and a sprite 4 wide give 14.
    _outScreenPos = _renderSystem.WorldView().Width() / 2 + _spriteRenderer->WorldBounds().Width();
}

void SpriteRendererObjectHorizontalMovement::Update() {
    const float x = LocalPosition().X + _speed / 2 * DeltaTime();
    SetLocalPosition({x < -_outScreenPos ? _outScreenPos : x, LocalPosition().Y});
}

} // namespace brackwold
