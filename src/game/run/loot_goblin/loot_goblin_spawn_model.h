/*
 * Declares a run service that works through injected collaborators and keeps one piece of state of
 * its own, the optional wave index.
 */
#pragma once

#include "base/inject/container.h"
#include "base/tasks/task.h"

#include <optional>

namespace brackwold {

class IEnemySpawner;
class IGameEventsModel;
class ILevelModel;
class ILogger;
class IRandom;
class LootGoblinDeterminationModel;
struct EnemyCollectionConfig;
struct LootGoblinConfig;

/// Brings the goblin that a run is owed, in one of its normal waves after the first.
class LootGoblinSpawnModel final : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

private:
    void OnWaveStarted(int waveIndex);
    void ChooseWave(int firstIndex);
    Task<> SpawnLootGoblin(float waveSeconds);

    IDisposer& _disposer = Inject();
    IGameEventsModel& _events = Inject();
    LootGoblinDeterminationModel& _determination = Inject();
    IEnemySpawner& _spawner = Inject();
    ILevelModel& _level = Inject();
    IRandom& _random = Inject();
    ILogger& _logger = Inject();
    const LootGoblinConfig& _config = Inject();
    const EnemyCollectionConfig& _catalogue = Inject();
    // Starts empty, which is not the same as index 0, so a check must ask whether it holds a value
    // and not compare it with zero.
    std::optional<int> _spawnWaveIndex;
};

} // namespace brackwold
