#pragma once

#include "game/meta/chapters/area_config.h"
#include "game/meta/chapters/chapter_config.h"

#include <limits>

namespace brackwold {

/// A number that rises with the chapter: Base x (1 + Linear x n + Square x n x n) up to Max, where n counts the
/// chapters before it.
struct ChapterGrowth {
    float Base = 1;
    float Linear = 0;
    float Square = 0;
    float Max = std::numeric_limits<float>::max();
    RECORD(ChapterGrowth, Base, Linear, Square, Max);

    float At(int chapter) const;
};

/// A sub-wave with roles in place of enemies. Its MaxCount grows with the wave and the chapter, unless it is Single.
struct SubWaveRule : EnemySubWaveData {
    OrderedDictionary<EnemyRole, int> Roles;
    DERIVED_RECORD(SubWaveRule, EnemySubWaveData, Roles);
};

/// The shape of a wave, which every area fills with its own roster.
struct WavePattern {
    WaveType Type = WaveType::Normal;
    float Duration = 0;
    std::vector<SubWaveRule> SubWaves;
    RECORD(WavePattern, Type, Required(Duration), SubWaves);
};

/// A reward whose amount rises with the chapter.
struct RewardRule {
    ItemDto Item;
    /// The part of the amount that each further chapter adds.
    float Growth = 0;
    int FromChapter = 1;
    /// Only in the chapters that this divides.
    int Every = 1;
    RECORD(RewardRule, Item, Growth, FromChapter, Every);
};

/// How an area's chapters stand beside the climb that every area shares. The factors are on its enemies' health and
/// damage.
struct AreaDifficulty {
    float Chapters = 1;
    /// The last chapter is the area's climax, and takes this on top.
    float Finale = 1;
    RECORD(AreaDifficulty, Chapters, Finale);
};

/// What sets the normal and the hard chapters apart.
struct DifficultyRules {
    ChapterGrowth Health;
    ChapterGrowth Damage;
    ChapterGrowth Speed;
    /// On the number of enemies.
    ChapterGrowth Crowd;
    ChapterGrowth CoinValue;
    ChapterGrowth BossLevel;
    std::vector<RewardRule> RewardsPerWave;
    std::vector<RewardRule> OneTimeRewards;
    /// Names of patterns, one for each wave. The chapters take these lists in turn.
    std::vector<std::vector<std::string>> Layouts;
    /// The pattern of the bonus wave, or empty for none.
    std::string BonusPattern;
    /// An area that is not listed follows the climb as it is.
    OrderedDictionary<AreaType, AreaDifficulty> Areas;
    RECORD(DifficultyRules, Health, Damage, Speed, Crowd, CoinValue, BossLevel, RewardsPerWave, OneTimeRewards,
           Required(Layouts), BonusPattern, Areas);
};

/// The rules from which every chapter of every area is generated.
struct CampaignRules {
    ChapterTuning Shared;
    OrderedDictionary<std::string, WavePattern> Patterns;
    /// The part by which each wave is more crowded than the first.
    float CrowdGrowthPerWave = 0;
    /// Its wave comes from the pattern, and its maximum scales count as factors on the chapter's own.
    BonusWaveConfig CoinRush;
    DifficultyRules Tutorial;
    DifficultyRules Normal;
    DifficultyRules Hard;
    RECORD(CampaignRules, Shared, Patterns, CrowdGrowthPerWave, CoinRush, Tutorial, Normal, Hard);
};

/// The same arguments always give the same chapter. Chapter 0 is the tutorial.
ChapterData GenerateChapter(const CampaignRules& rules, const AreaConfig& areas, int chapter, bool isHard);

} // namespace brackwold
