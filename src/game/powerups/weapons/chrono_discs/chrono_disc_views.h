#pragma once

#include "game/powerups/views/ricochet_projectile_base_view.h"

namespace brackwold {

class LightningBolt;

/// A disc that flies out from a hand and back to the nearer one, keeping up with the hero all the way. Its node
/// `grpScale` holds its trigger and its look at a radius of 1.
class ChronoDiscProjectileView final : public WeaponView {
public:
    COMPONENT(ChronoDiscProjectileView, _grpScale, _lightningBolt);

    /// From where it is. The size is its diameter, and the seconds are those of each way.
    void Shoot(Vec2 way, float size, float seconds);

private:
    void Update() override;
    void OnMaxPenetrationReached() override { Despawn(); }
    Vec2 NearerHand() const;

    Node* _grpScale = nullptr;
    IfPresent<LightningBolt> _lightningBolt;
    /// Both from the hero.
    Vec2 _start;
    Vec2 _turningPoint;
    float _radius = 0;
    float _duration = 0;
    float _elapsed = 0;
};

/// A free disc of the evolution, which bounces round the screen. It is drawn at a radius of 1.
class ChronoDiscEvolutionRandomProjectileView final : public RicochetProjectileBaseView {
public:
    COMPONENT(ChronoDiscEvolutionRandomProjectileView, _autoRotateTop, _autoRotateBottom);

private:
    void Update() override;

    Node* _autoRotateTop = nullptr;
    Node* _autoRotateBottom = nullptr;
};

} // namespace brackwold
