#pragma once

#include "base/math/rect.h"
#include "game/enemies/enemy_sub_wave_type.h"
#include "game/run/hud/camera/screen_edge_type.h"

namespace brackwold {

struct EnemySpawnLocation {
    Vec2 Position;
    /// None for a spawn point of a room.
    ScreenEdgeType Edge{};
};

/// Says where enemies come in. The bounds are the enemy's own, about its position.
class IEnemySpawnLocationProvider {
public:
    virtual ~IEnemySpawnLocationProvider() = default;

    virtual EnemySpawnLocation GetPosition(EnemySubWaveType type, Rect visualBounds) = 0;
    virtual EnemySpawnLocation GetRandomPositionAtTheEdgeOfScreen(Rect visualBounds) = 0;
    /// Of length 1, or zero.
    virtual Vec2 GetDirectionAwayFromPlayer(Vec2 position) const = 0;
};

} // namespace brackwold
