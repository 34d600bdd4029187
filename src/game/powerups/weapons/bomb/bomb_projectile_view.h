#pragma once

#include "base/tasks/task.h"
#include "base/tween/curve.h"
#include "game/powerups/views/weapon_view.h"

namespace brackwold {

class BlastView;
class IRandom;

/// A bomb that flies to a marked spot and explodes there. The view itself stands on that spot, and moves its node
/// `bomb`, which is drawn pointing right.
class BombProjectileView final : public WeaponView {
public:
    COMPONENT(BombProjectileView, _bomb, _marker, _blast, _curve, _lift, _swerve, _areaMultiplier);

    /// Completes when the blast has stopped hitting. The view returns to its pool once the smoke has cleared.
    Task<> ThrowAt(Vec2 target);

private:
    Task<> Fly(Vec2 start);
    Task<> Settle();

    IRandom& _random = Inject();
    Node* _bomb = nullptr;
    /// Drawn at a radius of 1.
    Node* _marker = nullptr;
    BlastView* _blast = nullptr;
    /// How far the bomb is off the straight line, over the flight.
    Curve _curve{{0, 0}, {0.2f, 0.64f}, {0.5f, 1}, {0.8f, 0.64f}, {1, 0}};
    /// At the top of the curve: units up the screen, and a share of the distance to a random side.
    float _lift = 0;
    float _swerve = 0;
    /// Widens the blast, but not the fire that it leaves.
    float _areaMultiplier = 1;
};

} // namespace brackwold
