#pragma once

#include "base/tasks/task.h"
#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"
#include "engine/scene/i_view_pool.h"
#include "game/powerups/weapon_id.h"

namespace brackwold {

class IDamageableSpawner;

/// A blast that hits enemies and breakable items for one physics step. Templates build on `enemies.deaths.explosion`.
class EnemyDeathExplosionView final : public Component, public ITriggerListener {
public:
    COMPONENT(EnemyDeathExplosionView, _blast, _duration);

    /// Returns to the pool by itself.
    Task<> Play(IViewPool<EnemyDeathExplosionView>* pool, float damage, WeaponId source, float sizeScale);

private:
    void OnTriggerEnter(Collider& other) override;

    IDamageableSpawner& _damageables = Inject();
    Node* _blast = nullptr;
    float _duration = 1;
    float _damage = 0;
    WeaponId _weaponSource{};
};

} // namespace brackwold
