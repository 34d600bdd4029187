#pragma once

#include "game/powerups/weapons/shared/swept_projectile_view.h"

namespace brackwold {

class IEnemyDeathExplosionPresenter;

/// A snowball, which bursts on each enemy that it hits.
class SantaSnowCannonProjectileView final : public SweptProjectileView {
public:
    COMPONENT(SantaSnowCannonProjectileView);

private:
    void OnEnemyHit(EnemyView& enemy, Collider& collider) override;

    IEnemyDeathExplosionPresenter& _explosions = Inject();
};

} // namespace brackwold
