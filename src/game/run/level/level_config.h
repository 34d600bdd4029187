#pragma once

#include "base/math/color.h"
#include "base/math/vec2.h"
#include "game/run/level/event_scaling_settings.h"
#include "game/run/level/level_wave_data.h"

#include <optional>
#include <string>

namespace brackwold {

/// The look of the coin-rush bar for the multipliers above X and up to Y.
struct CoinRushMapping {
    Vec2 MultiplierRange;
    std::string LocaKey;
    Color SliderColor;
    Color TextColor;
    bool FireVisible = false;
    RECORD(CoinRushMapping, MultiplierRange, LocaKey, SliderColor, TextColor, FireVisible);
};

/// The coin rush after a level's last listed wave. The maximum scales are absolute, not relative to the chapter.
struct BonusWaveConfig {
    brackwold::LevelWaveData LevelWaveData;
    EventScalingSettings ScalingSettings;
    EventScalingSettings GoldDropScaling;
    float MaxGoldDropFactor = 1;
    float MaxHpScale = 1;
    float MaxDamageScale = 1;
    float MaxSpeedScale = 1;
    float MaxCoinRushDuration = 0;
    std::vector<CoinRushMapping> CoinRushMappings;
    RECORD(BonusWaveConfig, LevelWaveData, ScalingSettings, GoldDropScaling, MaxGoldDropFactor, MaxHpScale,
           MaxDamageScale, MaxSpeedScale, MaxCoinRushDuration, CoinRushMappings);
};

/// The waves of one level.
struct LevelConfig {
    std::vector<LevelWaveData> LevelWaves;
    std::optional<brackwold::BonusWaveConfig> BonusWaveConfig;
    /// By wave index. Left empty, the chapter tuning's default list holds.
    std::vector<float> EnemyHealthScalingPerWave;
    std::vector<float> EnemyDamageScalingPerWave;
    RECORD(LevelConfig, LevelWaves, BonusWaveConfig, EnemyHealthScalingPerWave, EnemyDamageScalingPerWave);

    bool OverridePerWaveHealthScaling() const { return !EnemyHealthScalingPerWave.empty(); }
    bool OverridePerWaveDamageScaling() const { return !EnemyDamageScalingPerWave.empty(); }
    bool HasBonusWave() const { return BonusWaveConfig.has_value(); }
    int LevelWaveCountWithOutBonus() const { return static_cast<int>(LevelWaves.size()); }
    int LevelWaveCount() const { return LevelWaveCountWithOutBonus() + (HasBonusWave() ? 1 : 0); }

    /// Every index past the list gives the bonus wave, and throws without one.
    const LevelWaveData& GetWaveData(int waveIndex) const;

    /// Null when the level has no boss.
    const LevelWaveData* FirstBossWave() const;

    /// Those of the listed waves, each once, in the order of first mention.
    std::vector<EnemyNormalType> AllEnemyIds() const;
};

using ILevelConfig = LevelConfig;

} // namespace brackwold
