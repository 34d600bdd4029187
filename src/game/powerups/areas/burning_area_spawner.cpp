/*
 * Spawn either renews a patch that burns near the position or takes a view from the pool, and Tick
 * ages the listed views and hands the burnt-out ones back.
 */
#include "game/powerups/areas/burning_area_spawner.h"

#include "base/frame/frame_loop.h"
#include "game/powerups/areas/weapon_burning_area_view.h"

namespace brackwold {

void BurningAreaSpawner::Spawn(Vec2 position, WeaponId weaponSource, float radius, float duration,
                               const StatusEffectDto& statusEffect, bool useFireWizardVisuals) {
    if (duration > 0)
        FindOrSpawn(position, radius).Activate(weaponSource, radius, duration, statusEffect, useFireWizardVisuals);
}

WeaponBurningAreaView& BurningAreaSpawner::FindOrSpawn(Vec2 position, float radius) {
    // Only the core of a new fire counts, so that patches can overlap at their edges.
    const float core = radius / 3;
    // With a radius of 3 the core is 1, so a patch of radius 2 is reused up to a distance of 3.
    // The first match wins, not the nearest, and it keeps its own position.
    for (WeaponBurningAreaView* area : _activeViews) {
        if (Distance(area->Position(), position) <= area->Radius() + core)
            return *area;
    }
    return *_activeViews.emplace_back(&_viewPool->Spawn(position));
}

void BurningAreaSpawner::Tick() {
    std::erase_if(_activeViews, [this](WeaponBurningAreaView* area) {
        area->Advance(FrameLoop::Current().DeltaTime());
        if (area->IsBurntOut())
            _viewPool->Despawn(*area);
        return area->IsBurntOut();
    });
}

} // namespace brackwold
