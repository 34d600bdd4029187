#pragma once

#include "base/inject/inject.h"
#include "game/enemies/enemy_settings.h"
#include "game/meta/chapters/chapter_data.h"

#include <span>

namespace brackwold {

class ChapterConfig;
class IChapterScalingModel;
class ILevelModel;
class IPlayerStatsModel;

struct ScaledEnemyStats {
    float HitPoints = 0;
    float DamagePerSecond = 0;
    float MovementSpeed = 0;
};

/// Works out how strong an enemy is that appears now, in this chapter and wave.
class EnemyScaling {
public:
    ScaledEnemyStats Scale(const EnemyStatsData& stats, const EnemyStatMultiplierData& bigWave) const;

private:
    float WaveFactor(std::span<const float> own, std::span<const float> usual, int waveIndex) const;

    const ChapterConfig& _chapterConfig = Inject();
    IChapterScalingModel& _chapter = Inject();
    ILevelModel& _level = Inject();
    IPlayerStatsModel& _playerStats = Inject();
};

} // namespace brackwold
