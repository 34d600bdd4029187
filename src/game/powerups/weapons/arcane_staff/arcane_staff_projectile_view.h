#pragma once

#include "game/powerups/views/weapon_view.h"

namespace brackwold {

class LightningBolt;
class LineStrip;

/// A beam that reaches out from the hero to one enemy, and then hurts it ten times a second. It ends with that enemy,
/// or with the shot's duration if there is one.
class ArcaneStaffProjectileView final : public WeaponView {
public:
    COMPONENT(ArcaneStaffProjectileView, _beams, _lightning, _laserStart, _laserHit, _lerpDuration, _originOffset);

    void ActivateLaser(EnemyView& enemy);
    bool Holds(const EnemyView& enemy) const { return IsActive() && HasTarget() && _enemyView.Get() == &enemy; }

private:
    void FixedUpdate() override;
    void LateUpdate() override;
    bool HasTarget() const;

    std::vector<LineStrip*> _beams;
    IfPresent<LightningBolt> _lightning;
    Node* _laserStart = nullptr;
    Node* _laserHit = nullptr;
    /// Seconds in which the beam reaches its enemy.
    float _lerpDuration = 0.5f;
    /// From the hero's centre to the start of the beam.
    float _originOffset = 1.2f;

    Handle<EnemyView> _enemyView;
    int _activationId = 0;
    float _timeElapsed = 0;
    float _secondsToDamage = 0;
};

} // namespace brackwold
