#pragma once

#include "engine/scene/component.h"
#include "game/run/player/side.h"

namespace brackwold {

class EnemyTriggerView;
class EnemyView;
class IPlayerHero;
struct GunslingerSettings;

/// The ranges of the two pistols, which turn with the hero. It points each arm at the nearest enemy on its side.
class DualPistolsAim final : public Component {
public:
    COMPONENT(DualPistolsAim, _leftAim, _rightAim);

    /// Picks new targets when it is time to, or when somebody has come or gone.
    void Advance(float seconds);
    /// Turns one arm to its target and gives the direction of its shot: straight ahead, if its range is empty.
    Vec2 TakeAim(Side side);

private:
    struct Pistol {
        Handle<EnemyView> Target;
        float SecondsSinceAim = 0;
        bool RangeChanged = false;
    };

    void Awake() override;
    Pistol& PistolOf(Side side) { return side == Side::Left ? _left : _right; }
    const EnemyTriggerView& RangeOf(Side side) const { return side == Side::Left ? *_leftAim : *_rightAim; }
    EnemyView* NearestIn(Side side) const;
    void PointArm(Side side, const EnemyView* target);

    const GunslingerSettings& _settings = Inject();
    IPlayerHero& _playerHeroView = Inject();
    EnemyTriggerView* _leftAim = nullptr;
    EnemyTriggerView* _rightAim = nullptr;
    Pistol _left;
    Pistol _right;
};

} // namespace brackwold
