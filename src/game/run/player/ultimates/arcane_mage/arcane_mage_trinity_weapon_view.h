#pragma once

#include "game/powerups/weapons/shared/damage_aura_view.h"

namespace brackwold {

class LightningBolt;
class LineStrip;

/// Three orbs that circle the hero at the shot's radius, joined by lightning. The triangle between them is the aura.
class ArcaneMageTrinityWeaponView final : public DamageAuraView {
public:
    COMPONENT(ArcaneMageTrinityWeaponView, _thickness, _rotationSpeed, _balls, _beam, _lightningBolts);

    void Initialize(const ShootDto& dto) override;

private:
    void Update() override;

    /// How far the corners of the damage reach beyond the orbs.
    float _thickness = 0.7f;
    /// Degrees a second.
    float _rotationSpeed = 180;
    std::vector<Node*> _balls;
    LineStrip* _beam = nullptr;
    /// One for each orb, leading to the next.
    std::vector<LightningBolt*> _lightningBolts;
};

} // namespace brackwold
