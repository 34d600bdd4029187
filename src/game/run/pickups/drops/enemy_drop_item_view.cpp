/*
 * Switches a drop between lying on the field and being collected, and starts each pooled life with
 * a growing animation.
 */
#include "game/run/pickups/drops/enemy_drop_item_view.h"

#include "engine/physics/collider.h"
#include "engine/scene/node_tweens.h"
#include "game/run/hud/arrow_direction_component.h"

namespace brackwold {

namespace {

constexpr float AppearSeconds = 0.3f;

} // namespace

template const ComponentType& ComponentTypeOf<EnemyDropItemView>();

void EnemyDropItemView::SetPickedUpState(bool isPickedUp) {
    _collider->SetEnabled(!isPickedUp);
    if (_arrowDirectionComponent)
        _arrowDirectionComponent->SetVisible(!isPickedUp);
}

void EnemyDropItemView::Appear(EnemyDropItemType itemType) {
    _itemType = itemType;
    // A reused view may still be in its picked-up state, with its collider off.
    Reset();
    // OutBack overshoots full size briefly before settling at 1.
    TweenScale(*_body, 1, AppearSeconds).From(0.0f).SetEase(Ease::OutBack);
}

} // namespace brackwold
