#pragma once

#include "base/math/vec2.h"
#include "engine/scene/i_view_pool.h"
#include "game/enemies/enemy_normal_type.h"

#include <vector>

namespace brackwold {

class EnemyView;
class IEnemyModel;
class SingleRoomBackgroundView;
struct EnemyDropRateSettings;
struct EnemySettings;
struct LevelWaveData;

struct SpawnedEnemy {
    IEnemyModel* Model = nullptr;
    EnemyView* View = nullptr;
};

struct EnemySpawnerTestPlaygroundSettings {
    bool SpawningEnabled = false;
    int MaxEnemies = 200;
    /// A position in `AllEnemyIds`.
    int EnemyIndexToSpawn = 0;
};

/// Brings the enemies of the waves onto the field, and knows all that are there, dying ones included.
///
/// Settings and drops are kept by reference, so pass only tuning, which outlives the run.
class IEnemySpawner {
public:
    virtual ~IEnemySpawner() = default;

    /// Oldest first. Walk a copy to hit or deactivate them: either may change the list.
    virtual const std::vector<SpawnedEnemy>& SpawnedEnemies() const = 0;
    int EnemyCount() const { return static_cast<int>(SpawnedEnemies().size()); }
    /// Null for an enemy that is not on the field.
    virtual EnemyView* FindView(const IEnemyModel& model) const = 0;

    /// Every kind that the level's waves name, in order of appearance.
    virtual const std::vector<EnemyNormalType>& AllEnemyIds() const = 0;
    virtual EnemySpawnerTestPlaygroundSettings& TestPlaygroundSettings() = 0;

    virtual void SpawnBoss(const LevelWaveData& wave, SingleRoomBackgroundView& room) = 0;

    /// An enemy that belongs to no wave and is held back by no limit. Without a position it comes from an edge.
    virtual EnemyView& SpawnEnemy(const EnemySettings& settings, const EnemyDropRateSettings& drops) = 0;
    virtual EnemyView& SpawnEnemy(Vec2 position, const EnemySettings& settings, const EnemyDropRateSettings& drops) = 0;
    virtual EnemyView& SpawnEnemy(IViewPool<EnemyView>& views, Vec2 position, const EnemySettings& settings,
                                  const EnemyDropRateSettings& drops) = 0;

    /// For the pieces of a boss that have a view and a presenter of their own: make a model, set it up, register it.
    virtual IEnemyModel& CreateModel() = 0;
    virtual void RegisterSpawnedEnemy(EnemyView& view, IEnemyModel& model) = 0;
};

} // namespace brackwold
