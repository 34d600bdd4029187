/*
 * Decides from the wave's clock, the data and the counts whether a sub-wave may act. The caller
 * asks `WaveActive` first and then calls `Activate`, which moves on the time that paces swarms and
 * measures the seconds for the other types.
 */
#include "game/enemies/spawning/enemy_sub_wave_model.h"

#include "game/run/level/level_wave_data.h"

namespace brackwold {

namespace {

constexpr float BigWaveWarningSeconds = 3;

} // namespace

EnemySubWaveModel::EnemySubWaveModel(const EnemySubWaveData& data, float alreadyPlayed)
    : _data(data), _lastSpawnTime(data.StartTime), _isDone(data.StartTime < alreadyPlayed) {}

EnemyStateType EnemySubWaveModel::GetEnemyBehaviour() const {
    const bool chases = _data.Type == EnemySubWaveType::Refill || _data.Type == EnemySubWaveType::Single;
    return chases ? EnemyStateType::TargetPlayer : EnemyStateType::MoveStraight;
}

EnemyStatMultiplierData EnemySubWaveModel::Multipliers() const {
    if (!_data.BigWave)
        return {};
    return {_data.BigWaveHpMultiplier, _data.BigWaveDmgMultiplier, _data.BigWaveSpeedMultiplier};
}

bool EnemySubWaveModel::WaveActive(float time) const {
    switch (_data.Type) {
    case EnemySubWaveType::Refill:
    // Limits those on the field, so each loss makes room for another.
    case EnemySubWaveType::MoveStraight: return IsInTimeRange(time) && _spawnedCount < _data.MaxCount;
    case EnemySubWaveType::Swarm: return IsInTimeRange(time) && time >= _lastSpawnTime + _data.Time;
    // Limits the total, so losses are not replaced, and no end time applies.
    case EnemySubWaveType::Single: return !_isDone && time >= _data.StartTime && _totalSpawned < _data.MaxCount;
    }
    throw std::out_of_range("subWaveType");
}

float EnemySubWaveModel::Activate(float time) {
    return time - std::exchange(_lastSpawnTime, time);
}

bool EnemySubWaveModel::TryAnnounceBigWave(float time) {
    // The flag is tested last, so it is set only once the warning is due: from 27 for a start at
    // 30.
    return _data.BigWave && time >= _data.StartTime - BigWaveWarningSeconds && !std::exchange(_bigWaveAnnounced, true);
}

void EnemySubWaveModel::IncrementSpawnCount() {
    ++_spawnedCount;
    ++_totalSpawned;
}

bool EnemySubWaveModel::IsInTimeRange(float time) const {
    // A negative duration means that the sub-wave has no end.
    return time >= _data.StartTime && (time <= _data.EndTime() || _data.Duration() < 0);
}

} // namespace brackwold
