#pragma once

#include "base/records/record.h"

#include <vector>

namespace brackwold {

/// The tuning that its features read through the remote configuration alone.
struct RemoteConfigDefaults {
    int MaxLeaderboardEntries = 0;
    int RequestGiftCooldownInHours = 0;
    int MaxGuildChatMessages = 0;
    int GuildMaxInactiveDaysLeader = 0;
    bool ReviveUseExponentialPriceIncrease = false;
    RECORD(RemoteConfigDefaults, MaxLeaderboardEntries, RequestGiftCooldownInHours, MaxGuildChatMessages,
           GuildMaxInactiveDaysLeader, ReviveUseExponentialPriceIncrease);
};

} // namespace brackwold
