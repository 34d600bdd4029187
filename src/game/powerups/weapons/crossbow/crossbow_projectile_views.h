#pragma once

#include "game/powerups/views/ricochet_projectile_base_view.h"
#include "game/powerups/weapons/shared/pooled_projectile_view.h"

namespace brackwold {

class IRandom;
class SpriteRenderer;

/// A bolt that bounces off the edges of the screen until its time or its penetration is used up.
class CrossbowProjectileView final : public PooledProjectileView {
    COMPONENT(CrossbowProjectileView);

    void FixedUpdate() override;

    IGameCamera& _gameCameraView = Inject();
};

/// The bolt that never lands. It carries the damage of all the projectiles of its shot.
class CrossbowEvolutionProjectileView final : public RicochetProjectileBaseView {
public:
    COMPONENT(CrossbowEvolutionProjectileView, _defaultVisual, _dvdVisual);

    void Initialize(const ShootDto& dto) override;
    /// Swaps the bolt for a disc that changes colour at every bounce.
    void UseDvdVisual(bool isUsed);

private:
    void OnReflected(Vec2 position) override;

    IRandom& _random = Inject();
    Node* _defaultVisual = nullptr;
    SpriteRenderer* _dvdVisual = nullptr;
};

} // namespace brackwold
