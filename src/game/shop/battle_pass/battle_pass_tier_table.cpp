/*
 * Adds up what each tier costs into running totals, and finds a tier from points by searching
 * them.
 */
#include "game/shop/battle_pass/battle_pass_tier_table.h"

#include "game/shop/battle_pass/battle_pass_season_config.h"

namespace brackwold {

// For a round of 100 and 150 with 20 added per round, the table starts 0, 100, 250, 370, 540.
std::vector<int> AccumulatedRequiredBpPerTier(const BattlePassSeasonConfig& season, int maxTier) {
    std::vector<int> table{0};
    for (int tier = 1; tier <= BattlePassSeasonConfig::AuthoredTiers; ++tier)
        table.push_back(table.back() + season.BattlePassTierData(tier).BattlePointsRequired);
    for (int tier = BattlePassSeasonConfig::AuthoredTiers + 1; tier <= maxTier; ++tier)
        table.push_back(table.back() + season.BattlePointsRequiredLastTier);
    return table;
}

// With totals of 0, 100, 250, 99 points give 1, exactly 100 give 2, and 250 give 3.
int TierInProgress(const std::vector<int>& table, std::int64_t points) {
    for (std::size_t tier = 1; tier < table.size(); ++tier) {
        if (points < table[tier])
            return static_cast<int>(tier);
    }
    return static_cast<int>(table.size());
}

} // namespace brackwold
