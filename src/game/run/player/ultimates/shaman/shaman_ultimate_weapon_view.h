#pragma once

#include "game/powerups/views/weapon_view.h"

namespace brackwold {

/// One orb of the ring. Its trigger and its look are drawn at a radius of 1.
class ShamanSpiritOrbProjectileView final : public WeaponView {
public:
    COMPONENT(ShamanSpiritOrbProjectileView);

    void Initialize(const ShootDto& dto) override;
};

/// The orbs that circle one spirit, upright and evenly spaced. Its template is `run.ultimates.spirit_orbs`.
class ShamanUltimateWeaponView final : public Component {
public:
    COMPONENT(ShamanUltimateWeaponView, _projectiles, _orbitRadius);

    void Activate(const ShootDto& dto);
    void Deactivate() { SetActive(false); }

    /// Degrees a second.
    float RotationSpeed = 180;

private:
    void LateUpdate() override;
    void PlaceOrbs();

    std::vector<ShamanSpiritOrbProjectileView*> _projectiles;
    float _orbitRadius = 4;
    float _angle = 0;
};

} // namespace brackwold
