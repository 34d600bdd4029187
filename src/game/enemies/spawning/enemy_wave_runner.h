#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/tasks/task.h"

#include <memory>
#include <vector>

namespace brackwold {

class EnemySpawner;
class EnemySubWaveModel;
class IEnemyArchetypeMappingModel;
class IEnemySpawnLocationProvider;
class IGameEventsModel;
class ILevelModel;
class ILevelStateModel;
class IRandom;
struct EnemyCollectionConfig;
struct EnemyConfig;
struct EnemyCasting;
struct LevelWaveData;

/// Runs the sub-waves of the current wave on the wave's clock.
class EnemyWaveRunner final : public IInitializable, public TaskOwner {
public:
    /// Refill sub-waves never bring the enemies on the field above this.
    static constexpr int MaxRefillEnemies = 250;

    void Initialize() override;

private:
    using SubWave = std::shared_ptr<EnemySubWaveModel>;

    void LoadWave(const LevelWaveData& wave);
    void Advance(float time);
    void SpawnSubWave(const SubWave& subWave, float seconds);
    int TakeBudget(const EnemySubWaveModel& subWave, float seconds);
    EnemyCasting DrawRole(const EnemySubWaveModel& subWave);
    Task<> SpawnSwarm(SubWave subWave);
    void FillPlayground();

    IDisposer& _disposer = Inject();
    const EnemyConfig& _config = Inject();
    const EnemyCollectionConfig& _catalogue = Inject();
    EnemySpawner& _spawner = Inject();
    IEnemyArchetypeMappingModel& _archetypes = Inject();
    IEnemySpawnLocationProvider& _locations = Inject();
    IGameEventsModel& _events = Inject();
    ILevelModel& _level = Inject();
    ILevelStateModel& _levelState = Inject();
    IRandom& _random = Inject();

    /// By start time.
    std::vector<SubWave> _subWaves;
    /// The fraction of an enemy that is carried from one spawn to the next, whichever sub-wave that is.
    float _remainingEnemiesToSpawn = 0;
};

} // namespace brackwold
