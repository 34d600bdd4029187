#pragma once

#include "engine/physics/layer_mask.h"
#include "game/powerups/weapons/shared/pooled_projectile_view.h"

namespace brackwold {

class PhysicsWorld;

/// A shot without a trigger: each step it hits what lies along the way it has come, so no speed lets it slip through.
/// A target that it has not cleared by the next step is hit again, and each hit counts as a penetration;
/// with `hitsOnEntry` it is hit once for each time that the shot enters it.
class SweptProjectileView : public PooledProjectileView {
public:
    COMPONENT(SweptProjectileView, _radius, _layerMask, _hitsOnEntry);

    void Initialize(const ShootDto& dto) override;

protected:
    void FixedUpdate() override;
    /// Moves the view by one step, and ends it when its time is up.
    virtual void Fly() { PooledProjectileView::FixedUpdate(); }
    virtual void Strike(DamageableView& damageable) { HitDamageable(damageable); }

    PhysicsWorld& _physics = Inject();

private:
    void Sweep();

    /// In the node's units.
    float _radius = 0.3f;
    LayerMask _layerMask{LayerHash::EnemyDamageable, LayerHash::BreakableItem};
    bool _hitsOnEntry = false;
    Vec2 _lastPosition;
    /// What the last sweep met. They are only compared, and may be gone.
    std::vector<const Collider*> _touched;
};

} // namespace brackwold
