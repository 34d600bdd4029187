#pragma once

#include "base/tasks/task.h"
#include "game/powerups/views/projectile_view.h"

namespace brackwold {

/// A dart that flies a set way and opens into a cloud, which hits whatever enters it for the shot's duration.
class PoisonDartsEvolutionView final : public ProjectileView {
public:
    COMPONENT(PoisonDartsEvolutionView, _sprite, _grpPoison, _collider);

    Task<> AnimateShoot(Vec2 flight);

private:
    Node* _sprite = nullptr;
    Node* _grpPoison = nullptr;
    Node* _collider = nullptr;
};

} // namespace brackwold
