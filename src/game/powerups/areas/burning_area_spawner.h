/*
 * Declares a spawner that takes fire views from a pool and lists those in use until they burn out.
 */
#pragma once

#include "base/inject/inject.h"
#include "engine/scene/i_view_pool.h"
#include "game/powerups/areas/i_burning_area_spawner.h"

namespace brackwold {

class WeaponBurningAreaView;

/// Keeps the patches of fire that are burning, and ages them.
class BurningAreaSpawner final : public IBurningAreaSpawner, public ITickable {
public:
    using IBurningAreaSpawner::Spawn;
    // The using declaration keeps the base's shorter overload visible, which this override would
    // otherwise hide.
    void Spawn(Vec2 position, WeaponId weaponSource, float radius, float duration, const StatusEffectDto& statusEffect,
               bool useFireWizardVisuals) override;
    void Tick() override;

private:
    WeaponBurningAreaView& FindOrSpawn(Vec2 position, float radius);

    Lazy<IViewPool<WeaponBurningAreaView>> _viewPool;
    // Not owned: the views belong to the pool.
    std::vector<WeaponBurningAreaView*> _activeViews;
};

} // namespace brackwold
