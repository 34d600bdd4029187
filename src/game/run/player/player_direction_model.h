#pragma once

#include "game/run/player/i_player_direction_model.h"

namespace brackwold {

class PlayerDirectionModel final : public IPlayerDirectionModel {
public:
    const ReactiveProperty<int>& MovementAngleDirection() const override { return _movementAngleDirection; }
    const ReactiveProperty<Vec2>& NormalizedDirection() const override { return _normalizedDirection; }

    void UpdateMovement(int angle, Vec2 normalizedDirection) override {
        _normalizedDirection.Set(normalizedDirection);
        _movementAngleDirection.Set(angle);
    }

private:
    ReactiveProperty<Vec2> _normalizedDirection{Vec2::Down()};
    ReactiveProperty<int> _movementAngleDirection{180};
};

} // namespace brackwold
