/*
 * Turns an enemy's stats into ratings by counting the thresholds reached, and looks up how its
 * figure is placed in the preview.
 */
#include "game/meta/collection/bestiary_preview_config.h"

#include "game/enemies/enemy_settings.h"

#include <algorithm>

namespace brackwold {

namespace {

// Thresholds of 10, 20, 30 and 40 and a value of 20 give two reached and so a rating of 3, as
// equality counts. The order of the list does not matter.
int Rate(const std::vector<float>& thresholds, float value) {
    const auto reached = std::ranges::count_if(thresholds, [value](float threshold) { return value >= threshold; });
    // The cap matters once a list has more than four thresholds. An empty list rates everything 1.
    return std::min(BestiaryPreviewConfig::MaxRating, 1 + static_cast<int>(reached));
}

} // namespace

std::array<int, 3> BestiaryPreviewConfig::RatingsOf(const EnemyStatsData& stats) const {
    return {Rate(Ratings.HitPoints, static_cast<float>(stats.HitPoints)),
            Rate(Ratings.DamagePerSecond, stats.DamagePerSecond), Rate(Ratings.MovementSpeed, stats.MovementSpeed)};
}

OffsetMapping BestiaryPreviewConfig::OffsetOf(EnemyNormalType enemy) const {
    const OffsetMapping* found = EnemyOffsets.Find(enemy);
    // A kind without an entry keeps a scale of 1, so only the exceptions need configuring.
    return found ? *found : OffsetMapping{};
}

OffsetMapping BestiaryPreviewConfig::OffsetOf(EnemyBossType boss) const {
    const OffsetMapping* found = BossOffsets.Find(boss);
    return found ? *found : OffsetMapping{};
}

} // namespace brackwold
