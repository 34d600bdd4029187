/*
 * Computes an enemy's health, damage and speed from its base stats, the chapter, the current wave
 * and the big-wave multipliers. It keeps no result, so a later change of wave does not touch stats
 * already handed out.
 */
#include "game/enemies/model/enemy_scaling.h"

#include "game/meta/chapters/chapter_config.h"
#include "game/meta/chapters/i_chapter_scaling_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/i_player_stats_model.h"

namespace brackwold {

ScaledEnemyStats EnemyScaling::Scale(const EnemyStatsData& stats, const EnemyStatMultiplierData& bigWave) const {
    const LevelConfig& level = _level.LevelConfig();
    const int wave = _level.CurrentWaveIndex().Value();
    // A boss is placed before its wave starts, while the one before it counts as cleared.
    const int healthWave = _level.IsWaveCleared().Value() ? wave + 1 : wave;
    const float healthFactor =
        _chapter.EnemyHealthFactor() * bigWave.Health *
        WaveFactor(level.EnemyHealthScalingPerWave, _chapterConfig.DefaultEnemyHealthScalingPerWave, healthWave);
    const float damageFactor =
        _chapter.EnemyDamageFactor() * bigWave.Damage *
        WaveFactor(level.EnemyDamageScalingPerWave, _chapterConfig.DefaultEnemyDamageScalingPerWave, wave);
    // A speed relative to the hero's takes no chapter or big-wave factor: 0.8 with a hero speed of
    // 5 gives 4.
    const float speedFactor = stats.MovementSpeedIsPercentageFromPlayerSpeed
                                  ? static_cast<float>(_playerStats.Get(StatType::CharacterMovementSpeed).Value())
                                  : _chapter.EnemyMovementSpeedFactor() * bigWave.Speed;
    // Growth is added before the factors: 100 points and 10 per chapter make 130 at chapter 3, and
    // a health factor of 1.5 makes that 195.
    const int growth = stats.AddHitPointsPerChapter ? stats.HitPointsPerChapter * _chapter.HighestUnlockedChapter() : 0;

    return {.HitPoints = healthFactor * static_cast<float>(stats.HitPoints + growth),
            .DamagePerSecond = damageFactor * stats.DamagePerSecond,
            .MovementSpeed = speedFactor * stats.MovementSpeed};
}

// The level's own list replaces the usual one as a whole. Waves past its end keep the last entry:
// with 1, 1.2 and 1.5, index 7 gives 1.5.
float EnemyScaling::WaveFactor(std::span<const float> own, std::span<const float> usual, int waveIndex) const {
    const std::span<const float> factors = own.empty() ? usual : own;
    if (factors.empty() || _level.WaveType() == WaveType::CoinRush)
        return 1;
    return factors[std::min(static_cast<std::size_t>(waveIndex), factors.size() - 1)];
}

} // namespace brackwold
