#pragma once

#include "game/powerups/weapons/shared/pooled_projectile_view.h"

namespace brackwold {

class IStatModifierPool;
class MotionTrail;
class PhysicsWorld;
struct DemonStaffSettings;

/// What the Warlock's three kinds of bolt have in common.
class DemonBoltView : public PooledProjectileView {
public:
    COMPONENT(DemonBoltView);

protected:
    /// Nearest first.
    std::vector<EnemyView*> EnemiesWithin(float radius) const;

    const DemonStaffSettings& _settings = Inject();
    IStatModifierPool& _statModifierPool = Inject();

private:
    PhysicsWorld& _physics = Inject();
};

/// A bolt of the staff. It veers out and bends back to its heading, or homes in on a target while that lives. With the
/// demonic curse, a hit on a cursed enemy spreads.
class DemonStaffProjectileView final : public DemonBoltView {
public:
    COMPONENT(DemonStaffProjectileView, _trail);

    /// A side speed of 1 starts it 45 degrees to the left. The target may be null.
    void Activate(Vec2 heading, float sideSpeed, EnemyView* target);

private:
    void FixedUpdate() override;
    void OnEnemyHit(EnemyView& enemy, Collider& collider) override;
    void Steer();

    MotionTrail* _trail = nullptr;
    Vec2 _heading;
    float _sideSpeed = 0;
    Handle<EnemyView> _target;
    /// Tells the target from a later enemy in the same view.
    int _targetLife = 0;
    float _targetingDirectionBias = 0;
};

/// A bolt from a portal. It hits each enemy twice, and may curse from the second hit on.
class DemonStaffPortalProjectileView final : public DemonBoltView {
public:
    COMPONENT(DemonStaffPortalProjectileView);

private:
    void OnEnemyHit(EnemyView& enemy, Collider& collider) override;
};

/// A bolt of the imp. With the entrapping hex, it also hits the neighbours of a cursed enemy that survives it.
class WarlockImpCompanionProjectileView final : public DemonBoltView {
public:
    COMPONENT(WarlockImpCompanionProjectileView);

private:
    void OnEnemyHit(EnemyView& enemy, Collider& collider) override;
};

} // namespace brackwold
