#pragma once

#include "base/tween/curve.h"
#include "game/powerups/views/projectile_view.h"

namespace brackwold {

/// Rates are shares of the remaining change in a second.
struct ShotgunEvolutionProjectileSettings {
    int MaxProjectileCount = 8;
    /// Seconds.
    float TargetUpdateInterval = 1;
    float VisualRotationSpeed = 8;
    float TargetingRotationSpeed = 3;
    float IdleRotationSpeed = 1;
    float ScaleSpeed = 6;
    /// The squared distance at which a target counts as reached.
    float TargetDistanceThreshold = 0.2f;
    float MinIdleSpeed = 0.25f;
    float MaxIdleSpeed = 8;
    float IdleRadius = 3.5f;
    float AnimSpeedMultiplier = 1.25f;
    /// The share of a dive, counted from its end, that is flown with folded wings.
    float NormalizedAttackDistance = 0.5f;
    RECORD(ShotgunEvolutionProjectileSettings, MaxProjectileCount, TargetUpdateInterval, VisualRotationSpeed,
           TargetingRotationSpeed, IdleRotationSpeed, ScaleSpeed, TargetDistanceThreshold, MinIdleSpeed, MaxIdleSpeed,
           IdleRadius, AnimSpeedMultiplier, NormalizedAttackDistance);
};

/// A falcon, drawn pointing right. It dives at its targets one after another, hitting whatever it touches, and circles
/// the hero when it has none. Only its presenter ends it.
class ShotgunEvolutionProjectileView final : public ProjectileView {
public:
    COMPONENT(ShotgunEvolutionProjectileView, _visualRoot, _wings, _flightTiltAngleCurve, _flightScaleCurve,
              _flightSpeedModifierCurve);

    /// Keeps its target if that is among the new ones, and otherwise takes the one at `fallback`. `place` is where it
    /// belongs on the circle round the hero, in degrees.
    void Activate(const ShootDto& shot, float place, int fallback);

private:
    void OnDisable() override { _target = nullptr; }
    void FixedUpdate() override;
    void Update() override;

    bool HasTarget() const;
    void TakeTarget(int index);
    void Dive();
    void Circle();
    void SteerTowards(Vec2 point, float rate);

    const ShotgunEvolutionProjectileSettings& _settings = Inject();
    Node* _visualRoot = nullptr;
    std::vector<Node*> _wings;
    /// All three run from 0 at the target to 1 where the dive began.
    Curve _flightTiltAngleCurve;
    Curve _flightScaleCurve;
    Curve _flightSpeedModifierCurve;

    Handle<EnemyView> _target;
    int _targetIndex = -1;
    /// Squared.
    float _diveDistance = 0;
    /// Where it is on the curves; none while it circles.
    std::optional<float> _diveLeft;
    float _place = 0;
    /// Shorter than 1 in a sharp turn, which slows it.
    Vec2 _currentDirection;
    float _speed = 0;
    float _tilt = 0;
    float _scale = 1;
    float _wingPhase = 0;
};

} // namespace brackwold
