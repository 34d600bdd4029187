/*
 * Chooses where an enemy enters: at a spawn point when the level is confined to a room, otherwise
 * at an edge of the screen. The edge is returned with the position, and `None` tells the caller
 * that the enemy starts inside a room.
 */
#include "game/enemies/spawning/enemy_spawn_location_provider.h"

#include "base/random/i_random.h"
#include "game/meta/chapters/backgrounds/i_level_background_provider.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/run/hud/camera/i_game_camera.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

EnemySpawnLocation EnemySpawnLocationProvider::GetPosition(EnemySubWaveType type, Rect visualBounds) {
    const SingleRoomBackgroundView* room = _background.SingleRoomBackgroundView();
    const bool isIndoors =
        room && (_background.BackgroundConfig().OnlySingleRoom || _level.WaveType() == WaveType::Boss);
    // A swarm comes from an edge even indoors. Past this check `room` is not null, because
    // `isIndoors` includes that test.
    if (!isIndoors || type == EnemySubWaveType::Swarm)
        return GetRandomPositionAtTheEdgeOfScreen(visualBounds);

    // The first point is the boss's.
    const std::vector<Node*>& points = room->SpawnPoints();
    return {_random.PickInRange(points, 1, static_cast<int>(points.size()))->Position(), ScreenEdgeType::None};
}

EnemySpawnLocation EnemySpawnLocationProvider::GetRandomPositionAtTheEdgeOfScreen(Rect visualBounds) {
    const ScreenEdgeType edge = _random.Pick(_background.AllowedSpawnDirections());
    return {_camera.GetRandomPositionAtTheEdgeOfScreen(visualBounds, _background.SpawningBounds(), edge), edge};
}

Vec2 EnemySpawnLocationProvider::GetDirectionAwayFromPlayer(Vec2 position) const {
    Vec2 away = position - _hero.Position();
    // A vertical level keeps only the up or down part: (3, -4) becomes (0, -4), and then (0, -1).
    if (_background.BackgroundConfig().GetOrientationType() == LevelOrientationType::Vertical)
        away.X = 0;
    return away.Normalized();
}

} // namespace brackwold
