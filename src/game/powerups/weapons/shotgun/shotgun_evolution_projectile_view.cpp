/*
 * Steers a falcon in fixed steps and animates it by frame. FixedUpdate dives at a target that is
 * alive and visible, and otherwise circles the hero; both set speed and direction before the base
 * class takes its step. `_diveLeft` links the two sides: Dive writes it, Circle clears it, and
 * Update reads it to pick between the curves and the idle look.
 */
#include "game/powerups/weapons/shotgun/shotgun_evolution_projectile_view.h"

#include "base/frame/frame_loop.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/player/i_player_hero.h"
#include "game/run/player/views/enemy_contacts.h"

namespace brackwold {

namespace {

/// Radians a second.
constexpr float WingBeat = 11;
/// Degrees.
constexpr float WingSwing = 22;
constexpr float FoldedWing = 50;

} // namespace

void ShotgunEvolutionProjectileView::Activate(const ShootDto& shot, float place, int fallback) {
    Initialize(shot);
    _place = place;
    // A null target would match a handle that is gone, hence the call to HasTarget too. The index
    // is looked up anew because the order of the list may have changed.
    const auto kept = std::ranges::find(shot.EnemyTargets, _target.Get(), &Handle<EnemyView>::Get);
    const bool keeps = HasTarget() && kept != shot.EnemyTargets.end();
    TakeTarget(keeps ? static_cast<int>(kept - shot.EnemyTargets.begin()) : fallback);
}

bool ShotgunEvolutionProjectileView::HasTarget() const {
    return IsLivingEnemy(_target) && _target->IsVisible();
}

void ShotgunEvolutionProjectileView::TakeTarget(int index) {
    _targetIndex = index;
    // Past the end of the list the falcon has no target and circles until the next Activate.
    _target = index < _dto.EnemyTargets.Count() ? _dto.EnemyTargets[index] : Handle<EnemyView>();
    if (_target)
        _diveDistance = DistanceSquared(Position(), _target->Position());
}

void ShotgunEvolutionProjectileView::FixedUpdate() {
    if (HasTarget())
        Dive();
    else
        Circle();
    SetMovementSpeed(_currentDirection * _speed);
    ProjectileView::FixedUpdate();
}

void ShotgunEvolutionProjectileView::Dive() {
    const float distance = DistanceSquared(Position(), _target->Position());
    if (distance < _settings.TargetDistanceThreshold)
        return TakeTarget(_targetIndex + 1);
    // These are squared distances: from 16.2 at the start, with a threshold of 0.2, 4.2 gives
    // 0.25, though about half the way is left.
    _diveLeft = InverseLerp(_settings.TargetDistanceThreshold, _diveDistance, distance);
    _speed = _dto.Speed * _flightSpeedModifierCurve.Evaluate(*_diveLeft);
    SteerTowards(_target->Position(), _settings.TargetingRotationSpeed);
}

void ShotgunEvolutionProjectileView::Circle() {
    // The enemy's view goes back to a pool, and must not be taken for the same target in its next life.
    _target = nullptr;
    _diveLeft.reset();
    // One radian a second, so a round takes about 6.3 seconds. The shared clock keeps the falcons'
    // places apart.
    const float angle = static_cast<float>(FrameLoop::Current().Time()) * RadiansToDegrees + _place;
    const Vec2 point = _playerHeroView->Position() + Vec2::FromAngle(angle) * _settings.IdleRadius;
    _speed =
        std::clamp(DistanceSquared(Position(), point) * _dto.Speed, _settings.MinIdleSpeed, _settings.MaxIdleSpeed);
    SteerTowards(point, _settings.IdleRotationSpeed);
}

void ShotgunEvolutionProjectileView::SteerTowards(Vec2 point, float rate) {
    // At a rate of 3 and a step of 0.02 seconds, 6% of the remaining change is made.
    _currentDirection = Lerp(_currentDirection, (point - Position()).Normalized(), rate * DeltaTime());
    SetDirection(_currentDirection.Angle());
}

void ShotgunEvolutionProjectileView::Update() {
    const auto along = [this](const Curve& curve, float idle) { return _diveLeft ? curve.Evaluate(*_diveLeft) : idle; };
    _tilt = Lerp(_tilt, along(_flightTiltAngleCurve, 0), _settings.VisualRotationSpeed * DeltaTime());
    _scale = Lerp(_scale, along(_flightScaleCurve, 1), _settings.ScaleSpeed * DeltaTime());
    // A tilt of 60 degrees halves the X scale.
    _visualRoot->SetLocalScale(Vec2{std::cos(_tilt * DegreesToRadians), 1} * _scale);

    _wingPhase += WingBeat * _settings.AnimSpeedMultiplier * along(_flightSpeedModifierCurve, 1) * DeltaTime();
    const bool isAttacking = _diveLeft && *_diveLeft < _settings.NormalizedAttackDistance;
    for (Node* wing : _wings)
        wing->SetLocalRotation(isAttacking ? FoldedWing : WingSwing * std::sin(_wingPhase));
}

} // namespace brackwold
