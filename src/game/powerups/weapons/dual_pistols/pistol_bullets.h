#pragma once

#include "base/inject/inject.h"
#include "engine/scene/i_view_pool.h"
#include "game/powerups/weapons/dual_pistols/i_pistol_bullets.h"

namespace brackwold {

class DualPistolsProjectileView;

/// Fires from the pistols' own pool, so that bullets fired for others look and hit as theirs do.
class PistolBullets final : public IPistolBullets {
public:
    void Fire(Vec2 origin, Vec2 direction, const ShootDto& shot, bool isEvolution) override;

private:
    IViewPool<DualPistolsProjectileView>& _bullets = Inject();
};

} // namespace brackwold
