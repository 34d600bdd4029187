#pragma once

#include "engine/physics/layer_mask.h"
#include "game/powerups/weapons/shared/pooled_projectile_view.h"

namespace brackwold {

class PhysicsWorld;

/// A shot without a trigger: each step it hits what lies along the way it has come, so no speed lets it slip through.
/// A target that it has not cleared by the next step is hit again, and each hit counts as a penetration.
class SweptProjectileView : public PooledProjectileView {
public:
    COMPONENT(SweptProjectileView, _radius, _layerMask);

    void Initialize(const ShootDto& dto) override;

protected:
    void FixedUpdate() override;
    /// Moves the view by one step, and ends it when its time is up.
    virtual void Fly() { PooledProjectileView::FixedUpdate(); }

private:
    void Sweep();

    PhysicsWorld& _physics = Inject();
    /// In the node's units.
    float _radius = 0.3f;
    LayerMask _layerMask{LayerHash::EnemyDamageable, LayerHash::BreakableItem};
    Vec2 _lastPosition;
};

} // namespace brackwold
