#pragma once

#include "game/economy/item_dto.h"

#include <algorithm>
#include <vector>

namespace brackwold {

/// The places from StartPlace to StartPlace + Count - 1 of a final board, and what each of them earns. The items may be
/// placeholders that the scalable-rewards calculator turns into the player's own.
struct BossEventPerTierRewardsData {
    int StartPlace = 1;
    int Count = 1;
    ItemList Rewards;
    RECORD(BossEventPerTierRewardsData, StartPlace, Count, Rewards);
};

/// The rank tiers of one league.
struct BossEventPerLeagueRewardsData {
    std::vector<BossEventPerTierRewardsData> Tiers;
    RECORD(BossEventPerLeagueRewardsData, Tiers);

    /// The first tier that holds the rank wins; a rank that no tier holds earns nothing.
    ItemList GetUnscaledRewardsForRank(int rank) const {
        for (const BossEventPerTierRewardsData& tier : Tiers) {
            if (tier.StartPlace <= rank && rank < tier.StartPlace + tier.Count)
                return tier.Rewards;
        }
        return {};
    }
};

/// The rank rewards of an event, league 1 first.
struct BossEventRewardsData {
    std::vector<BossEventPerLeagueRewardsData> RewardsPerLeague;
    RECORD(BossEventRewardsData, RewardsPerLeague);

    /// A league outside the list takes the nearest end. Throws for an empty list.
    const BossEventPerLeagueRewardsData& GetRewardsForLeague(int league) const {
        const int last = static_cast<int>(RewardsPerLeague.size()) - 1;
        return RewardsPerLeague.at(static_cast<std::size_t>(std::clamp(league - 1, 0, std::max(last, 0))));
    }
};

} // namespace brackwold
