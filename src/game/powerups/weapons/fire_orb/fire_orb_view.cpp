/*
 * Lays orbs out evenly on a circle and turns the whole node, so that they circle without moving by
 * themselves. Activate and Deactivate only set the goal, and Update grows or shrinks the ring
 * towards it.
 */
#include "game/powerups/weapons/fire_orb/fire_orb_view.h"

#include "base/math/scalar.h"

namespace brackwold {

namespace {

/// Keeps small orbs clear of the hero.
constexpr float OrbitMargin = 0.5f;

} // namespace

void FireOrbView::Activate(const ShootDto& shot) {
    // At least one orb, which also keeps the angle below from dividing by zero. Three orbs stand
    // at 0, 120 and 240 degrees.
    const int count = std::max(shot.ProjectileAmount, 1);
    SetOrbCount(count);
    for (int index = 0; index < count; ++index) {
        const float angle = 360.0f * static_cast<float>(index) / static_cast<float>(count);
        _orbs[index]->SetLocalPosition(Vec2::FromAngle(angle) * (shot.Radius + OrbitMargin));
        _orbs[index]->GetNode().SetLocalRotation(angle + 90);
        _orbs[index]->SetLocalScale(shot.Radius);
        _orbs[index]->Initialize(shot);
    }
    _degreesPerSecond = shot.Speed;
    _isOrbiting = true;
    SetActive(true);
}

void FireOrbView::SetOrbCount(int count) {
    // Orbs are added but never removed. After five, a shot of three switches the last two off.
    while (std::ssize(_orbs) < count)
        _orbs.push_back(&GetNode().Instantiate(_orb).Require<WeaponView>());
    for (int index = 0; index < std::ssize(_orbs); ++index)
        _orbs[index]->SetActive(index < count);
}

void FireOrbView::Update() {
    const float growth = DeltaTime() / _animationDuration;
    // Starts from the present scale, so a ring renewed while it shrinks grows on from there.
    const float scale = Clamp01(LocalScale().X + (_isOrbiting ? growth : -growth));
    SetLocalScale(scale);
    GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() + _degreesPerSecond * DeltaTime(), 360.0f));
    // The clamp gives exactly 0, so the comparison holds.
    if (!_isOrbiting && scale == 0)
        SetActive(false);
}

} // namespace brackwold
