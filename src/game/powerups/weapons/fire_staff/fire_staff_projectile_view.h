#pragma once

#include "base/tasks/task.h"
#include "game/powerups/weapons/shared/pooled_projectile_view.h"

namespace brackwold {

struct FireStaffSettings;

/// A fireball, scaled by its shot's radius. Where it ends it explodes, and the blast rolls on along its way.
class FireStaffProjectileView final : public PooledProjectileView {
public:
    COMPONENT(FireStaffProjectileView, _projectile, _explosion, _explosionFx);

    void Initialize(const ShootDto& dto) override;

private:
    void OnMaxPenetrationReached() override;
    Task<> Explode();

    Lazy<const FireStaffSettings> _settings;
    /// The look and the trigger of the flight.
    Node* _projectile = nullptr;
    WeaponView* _explosion = nullptr;
    Node* _explosionFx = nullptr;
};

} // namespace brackwold
