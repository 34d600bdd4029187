#pragma once

#include "base/math/vec2.h"
#include "base/reactive/reactive_collection.h"
#include "game/run/pickups/enemy_drop_item_type.h"

namespace brackwold {

class EnemyDropItemView;

/// Puts drops on the field, and knows all that lie or fly there.
class IEnemyDropItemSpawner {
public:
    virtual ~IEnemyDropItemSpawner() = default;

    virtual const ReactiveCollection<EnemyDropItemView*>& SpawnedItems() const = 0;
    /// Drops that fell outside a closed room's floor.
    virtual Observable<EnemyDropItemView*> OnPickUpItemWithMagnet() const = 0;

    /// Experience is left out once the hero is at the last level.
    virtual void SpawnPickUp(EnemyDropItemType type, Vec2 position) = 0;
    /// Harmless for a drop that is gone already.
    virtual void Despawn(EnemyDropItemView& view) = 0;
};

class IDebugDropItemSpawner {
public:
    virtual ~IDebugDropItemSpawner() = default;

    /// Whether dying enemies leave nothing.
    virtual bool DisablePickUpSpawning() const = 0;
    virtual void SetDisablePickUpSpawning(bool isDisabled) = 0;
};

} // namespace brackwold
