#pragma once

#include "engine/scene/component.h"
#include "game/run/pickups/enemy_drop_item_type.h"
#include "game/run/pickups/i_pick_up_item_view.h"

namespace brackwold {

class ArrowDirectionComponent;

/// Something that an enemy has left on the field. A chest also has an arrow, which shows while it lies there.
class EnemyDropItemView final : public Component, public IPickUpItemView {
public:
    brackwold::PickUpItemType PickUpItemType() const override { return PickUpItemType::EnemyDrop; }
    Collider& PickUpCollider() const override { return *_collider; }
    Node& Transform() const override { return GetNode(); }
    void SetPickedUpState(bool isPickedUp) override;

    EnemyDropItemType ItemType() const { return _itemType; }
    /// Begins a life as that kind of drop.
    void Appear(EnemyDropItemType itemType);
    /// Makes it collectable again.
    void Reset() { SetPickedUpState(false); }

private:
    Collider* _collider = nullptr;
    Node* _body = nullptr;
    IfPresent<ArrowDirectionComponent> _arrowDirectionComponent;
    EnemyDropItemType _itemType = EnemyDropItemType::None;

    COMPONENT(EnemyDropItemView, _collider, _body, _arrowDirectionComponent);
};

extern template const ComponentType& ComponentTypeOf<EnemyDropItemView>();

} // namespace brackwold
