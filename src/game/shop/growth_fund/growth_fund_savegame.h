#pragma once

#include "base/records/record.h"

#include <vector>

namespace brackwold {

/// The growth fund, as stored: bought once, then one claim for each listed chapter reached.
struct GrowthFundSavegame {
    static constexpr const char* SectionKey = "GrowthFund";

    bool IsGrowthFundPurchased = false;
    /// The bubble was tapped at least once.
    bool HasVisitedInitialBubbleNotification = false;
    /// The chapters of the rewards claimed, in claim order.
    std::vector<int> GrowthFundChapterRewardsClaimed;

    RECORD(GrowthFundSavegame, IsGrowthFundPurchased, HasVisitedInitialBubbleNotification,
           GrowthFundChapterRewardsClaimed);

    static GrowthFundSavegame Create() { return {}; }
};

} // namespace brackwold
