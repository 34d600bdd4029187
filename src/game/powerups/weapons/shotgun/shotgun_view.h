#pragma once

#include "engine/scene/component.h"

namespace brackwold {

class IPlayerHero;

/// The mark on the ground at the far edge of the dead zone. It swings after the hero's facing.
class ShotgunView final : public Component {
public:
    COMPONENT(ShotgunView, _range, _turnRate);

    void UpdateRange(float radius);

private:
    void LateUpdate() override;

    const IPlayerHero& _playerHeroView = Inject();
    Node* _range = nullptr;
    /// The share of the remaining turn that it makes in a second.
    float _turnRate = 8.5f;
};

} // namespace brackwold
