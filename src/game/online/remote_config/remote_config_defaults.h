#pragma once

#include "base/records/record.h"

#include <vector>

namespace brackwold {

/// The tuning that its features read through the remote configuration alone.
struct RemoteConfigDefaults {
    /// The chapters after which the player is asked for a rating.
    std::vector<int> RateUsChapterTriggers;
    int RateUsRewardAmount = 0;
    int MaxLeaderboardEntries = 0;
    int RequestGiftCooldownInHours = 0;
    int MaxGuildChatMessages = 0;
    int GuildMaxInactiveDaysLeader = 0;
    bool ReviveUseExponentialPriceIncrease = false;
    RECORD(RemoteConfigDefaults, RateUsChapterTriggers, RateUsRewardAmount, MaxLeaderboardEntries,
           RequestGiftCooldownInHours, MaxGuildChatMessages, GuildMaxInactiveDaysLeader,
           ReviveUseExponentialPriceIncrease);
};

} // namespace brackwold
