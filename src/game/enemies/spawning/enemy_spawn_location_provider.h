#pragma once

#include "base/inject/inject.h"
#include "game/enemies/i_enemy_spawn_location_provider.h"

namespace brackwold {

class IGameCamera;
class ILevelBackgroundProvider;
class ILevelModel;
class IRandom;
class IPlayerHero;

/// Enemies come from just beyond the screen, or in a closed room from its spawn points.
class EnemySpawnLocationProvider final : public IEnemySpawnLocationProvider {
public:
    EnemySpawnLocation GetPosition(EnemySubWaveType type, Rect visualBounds) override;
    EnemySpawnLocation GetRandomPositionAtTheEdgeOfScreen(Rect visualBounds) override;
    Vec2 GetDirectionAwayFromPlayer(Vec2 position) const override;

private:
    ILevelBackgroundProvider& _background = Inject();
    ILevelModel& _level = Inject();
    IPlayerHero& _hero = Inject();
    IGameCamera& _camera = Inject();
    IRandom& _random = Inject();
};

} // namespace brackwold
