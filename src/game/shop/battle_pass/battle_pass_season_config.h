#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/economy/item_dto.h"

#include <string>

namespace brackwold {

struct BattlePassTierData {
    /// On top of all earlier tiers.
    int BattlePointsRequired = 0;
    ItemDto FreeTierPayout;
    ItemDto PremiumTierPayout;

    RECORD(BattlePassTierData, BattlePointsRequired, FreeTierPayout, PremiumTierPayout);
};

/// The tiers of one season.
struct BattlePassSeasonConfig {
    static constexpr int AuthoredTiers = 60;

    /// Repeated until the authored tiers are full, each round dearer by `PointsAddedPerRound` a tier.
    std::vector<brackwold::BattlePassTierData> TierRound;
    int PointsAddedPerRound = 0;
    /// These two are for each tier after the authored ones.
    int BattlePointsRequiredLastTier = 0;
    ItemDto LastTierPayout;
    /// The name of the season's look in the pass's themes.
    std::string ThemeConfigReference;

    RECORD(BattlePassSeasonConfig, Required(TierRound), PointsAddedPerRound, BattlePointsRequiredLastTier,
           LastTierPayout, Required(ThemeConfigReference));

    /// From 1 to AuthoredTiers.
    brackwold::BattlePassTierData BattlePassTierData(int tier) const {
        const auto [round, place] = std::div(tier - 1, static_cast<int>(TierRound.size()));
        auto data = TierRound.at(static_cast<std::size_t>(place));
        data.BattlePointsRequired += round * PointsAddedPerRound;
        return data;
    }
};

using IBattlePassSeasonConfig = BattlePassSeasonConfig;

} // namespace brackwold
