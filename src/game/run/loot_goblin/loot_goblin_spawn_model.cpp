#include "game/run/loot_goblin/loot_goblin_spawn_model.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "game/app/logging/i_logger.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/loot_goblin/loot_goblin_config.h"
#include "game/run/loot_goblin/loot_goblin_determination_model.h"

namespace brackwold {

void LootGoblinSpawnModel::Initialize() {
    _logger.SetTag("LootGoblin");
    _events.OnWaveStarted().Subscribe([this](int number) { OnWaveStarted(number - 1); }).AddTo(_disposer);
}

void LootGoblinSpawnModel::OnWaveStarted(int waveIndex) {
    if (!_determination.IsNeedToSpawnLootGoblinIn(_level.GameMode()))
        return;
    if (!_spawnWaveIndex)
        ChooseWave(std::max(waveIndex, 1));
    if (_spawnWaveIndex == waveIndex)
        SpawnLootGoblin(_level.LevelConfig().GetWaveData(waveIndex).SurviveDuration).Forget();
}

void LootGoblinSpawnModel::ChooseWave(int firstIndex) {
    const std::vector<LevelWaveData>& waves = _level.LevelConfig().LevelWaves;
    std::vector<int> candidates;
    for (int index = firstIndex; index < std::ssize(waves); ++index) {
        if (waves[index].WaveType == WaveType::Normal)
            candidates.push_back(index);
    }
    if (candidates.empty()) {
        _logger.Error("Failed to get available waves to spawn loot goblin!");
        return _determination.DisableIsNeedToSpawn();
    }
    _spawnWaveIndex = _random.Pick(candidates);
}

Task<> LootGoblinSpawnModel::SpawnLootGoblin(float waveSeconds) {
    co_await AwaitSeconds(
        _random.Range(_config.SpawnTimeWaveBeginOffset, waveSeconds - _config.SpawnTimeWaveEndOffset));
    constexpr EnemyNormalType Type = LootGoblinConfig::LootGoblinEnemyNormalType;
    const CollectionEnemyData* goblin = _catalogue.EnemiesById.Find(Type);
    if (!goblin) {
        _logger.Error("Failed to find {} settings!", Type);
        co_return _determination.DisableIsNeedToSpawn();
    }
    _spawner.SpawnEnemy(*goblin, _config.LootGoblinDropRateSettings);
    // The run stays owed its goblin until what the goblin paid is kept: the item of its chest as it is granted, or
    // else the won wave, past which a continued run comes back. A game that dies before then plays this wave again,
    // and meets the goblin again.
    _level.IsWaveCleared()
        .IfTrue()
        .First()
        .Subscribe([this] { _determination.DisableIsNeedToSpawn(); })
        .AddTo(_disposer);
}

} // namespace brackwold
