#pragma once

#include <cstdint>
#include <vector>

namespace brackwold {

struct BattlePassSeasonConfig;

/// The points that reach each tier in total, from tier 0 (nothing) to the last recurring tier: the authored tiers
/// add up their own requirements, and every tier after them asks the same again.
std::vector<int> AccumulatedRequiredBpPerTier(const BattlePassSeasonConfig& season, int maxTier);

/// The tier in progress: the first that the points do not reach, or maxTier + 1 once all are reached.
int TierInProgress(const std::vector<int>& table, std::int64_t points);

} // namespace brackwold
