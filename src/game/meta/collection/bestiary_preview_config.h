#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/math/vec2.h"
#include "base/records/record.h"
#include "game/enemies/enemy_boss_type.h"
#include "game/enemies/enemy_normal_type.h"

#include <array>
#include <vector>

namespace brackwold {

struct EnemyStatsData;

/// Where a figure sits in the bestiary's preview, and how large, beside the fit that the preview gives it.
struct OffsetMapping {
    Vec2 Offset;
    float Scale = 1;
    RECORD(OffsetMapping, Offset, Scale);
};

/// The bestiary's ratings from 1 to 5 follow from an enemy's own figures: each threshold that a figure reaches adds
/// one. So a new kind is rated as soon as it has stats.
struct BestiaryRatings {
    std::vector<float> HitPoints;
    std::vector<float> DamagePerSecond;
    std::vector<float> MovementSpeed;
    RECORD(BestiaryRatings, Required(HitPoints), Required(DamagePerSecond), Required(MovementSpeed));
};

/// config/meta/bestiary.json
struct BestiaryPreviewConfig {
    static constexpr int MaxRating = 5;

    BestiaryRatings Ratings;
    /// Bosses are shown at the top rating throughout.
    OrderedDictionary<EnemyNormalType, OffsetMapping> EnemyOffsets;
    OrderedDictionary<EnemyBossType, OffsetMapping> BossOffsets;
    RECORD(BestiaryPreviewConfig, Required(Ratings), EnemyOffsets, BossOffsets);

    /// Health, damage and speed.
    std::array<int, 3> RatingsOf(const EnemyStatsData& stats) const;
    OffsetMapping OffsetOf(EnemyNormalType enemy) const;
    OffsetMapping OffsetOf(EnemyBossType boss) const;
};

} // namespace brackwold
