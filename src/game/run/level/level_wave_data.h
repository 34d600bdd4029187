#pragma once

#include "game/enemies/enemy_boss_type.h"
#include "game/enemies/enemy_normal_type.h"
#include "game/enemies/enemy_sub_wave_type.h"
#include "game/run/level/enemy_drop_rate_settings.h"
#include "game/run/wave_type.h"

namespace brackwold {

struct EnemySpawnRateData {
    EnemyNormalType EnemyId{};
    int Weight = 100;
    RECORD(EnemySpawnRateData, EnemyId, Weight);
};

/// One stream of enemies within a wave. Times are seconds of the wave's clock.
struct EnemySubWaveData {
    std::vector<EnemySpawnRateData> Enemies;
    EnemySubWaveType Type = EnemySubWaveType::Refill;
    /// Announced ahead, and scaled by the three multipliers.
    bool BigWave = false;
    float BigWaveSpeedMultiplier = 1;
    float BigWaveHpMultiplier = 1;
    float BigWaveDmgMultiplier = 1;
    float StartTime = 0;
    /// Negative for "until the wave ends". Read it through Duration.
    float ActiveSeconds = 30;
    /// Alive at once; for a swarm its size, and for Single the total.
    int MaxCount = 50;
    /// MaxCount enemies come in so many seconds; for swarms, the time between two.
    float Time = 3;
    EnemyDropRateSettings DropRateSettings;
    RECORD(EnemySubWaveData, Enemies, Type, BigWave, BigWaveSpeedMultiplier, BigWaveHpMultiplier, BigWaveDmgMultiplier,
           StartTime, Renamed(ActiveSeconds, "Duration"), MaxCount, Time, DropRateSettings);

    float Duration() const { return Type == EnemySubWaveType::Single ? 0 : ActiveSeconds; }
    float EndTime() const { return StartTime + Duration(); }
    EnemyNormalType GetRandomEnemyId(IRandom& random) const;
};

struct LevelWaveData {
    brackwold::WaveType WaveType = brackwold::WaveType::Normal;
    float SurviveDuration = 120;
    std::vector<EnemySubWaveData> SubWaves;
    EnemyBossType BossType = EnemyBossType::Spider;
    int BossLevel = 1;
    RECORD(LevelWaveData, WaveType, SurviveDuration, SubWaves, BossType, BossLevel);
};

} // namespace brackwold
