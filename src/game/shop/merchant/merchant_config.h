#pragma once

#include "base/records/record.h"
#include "game/economy/item_dto.h"

#include <vector>

namespace brackwold {

/// A bonus of the loyalty track: it unlocks at a loyalty level, and that level is also its identity among the claims,
/// so two bonuses of equal points share one claim.
struct LoyaltyBonus {
    int Points = 0;
    ItemDto Payout;

    RECORD(LoyaltyBonus, Points, Payout);
};

/// The loyalty track, and the jump of a bonus that waits to be claimed.
struct MerchantConfig {
    /// In track order; the points ascend.
    std::vector<LoyaltyBonus> LoyaltyBonusList;
    /// Canvas units of the jump's height.
    float JumpHeight = 50;
    /// Seconds of one cycle of jumps.
    float JumpDuration = 1;
    int NumberOfBounces = 3;
    /// Kept for the tuning's sake: no animation reads it.
    float BounceHeight = 10;
    /// Seconds of rest before each cycle.
    float FinalDuration = 0.5f;

    RECORD(MerchantConfig, Required(LoyaltyBonusList), JumpHeight, JumpDuration, NumberOfBounces, BounceHeight,
           FinalDuration);

    /// The index of the first bonus of these points, or -1.
    int GetLoyaltyBonusOrder(int points) const {
        for (std::size_t index = 0; index < LoyaltyBonusList.size(); ++index)
            if (LoyaltyBonusList[index].Points == points)
                return static_cast<int>(index);
        return -1;
    }
};

using IMerchantConfig = MerchantConfig;

} // namespace brackwold
