#pragma once

#include "engine/scene/component.h"

namespace brackwold {

class IPlayerHero;

/// A dragon that trails a point beside the hero, and comes round to face as the hero does: along its Y axis.
class DragonFlightView : public Component {
public:
    COMPONENT(DragonFlightView, _movementLerp, _rotationLerp);

protected:
    /// Seconds between two hits of a dragon's flame on one target.
    static constexpr float DefaultWeaponCooldown = 0.3f;

    /// One frame of flight; an eagerness of 1 is the usual pace.
    void FollowPlayer(Vec2 target, float eagerness = 1);

    Lazy<IPlayerHero> _playerHeroView;

private:
    /// Fractions of what remains, for each second.
    float _movementLerp = 5;
    float _rotationLerp = 5;
};

} // namespace brackwold
