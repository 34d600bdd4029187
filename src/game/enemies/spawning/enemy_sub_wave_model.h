#pragma once

#include "game/enemies/enemy_settings.h"
#include "game/enemies/enemy_state_type.h"
#include "game/meta/chapters/chapter_data.h"

namespace brackwold {

struct EnemySubWaveData;

/// Counts the enemies of one sub-wave, and says when it may bring more. Times are seconds of the wave's clock.
class EnemySubWaveModel {
public:
    /// A Single sub-wave that starts before `alreadyPlayed` has had its turn.
    explicit EnemySubWaveModel(const EnemySubWaveData& data, float alreadyPlayed = 0);

    const EnemySubWaveData& Data() const { return _data; }
    EnemyStateType GetEnemyBehaviour() const;
    EnemyStatMultiplierData Multipliers() const;

    bool WaveActive(float time) const;
    /// Returns the seconds since it was last active.
    float Activate(float time);
    /// True once for a big wave, shortly before it starts.
    bool TryAnnounceBigWave(float time);

    /// Those that are on the field now.
    int SpawnedCount() const { return _spawnedCount; }
    void IncrementSpawnCount();
    void DecrementSpawnCount() { --_spawnedCount; }

private:
    bool IsInTimeRange(float time) const;

    const EnemySubWaveData& _data;
    float _lastSpawnTime;
    bool _isDone;
    int _spawnedCount = 0;
    int _totalSpawned = 0;
    bool _bigWaveAnnounced = false;
};

} // namespace brackwold
