#pragma once

#include "base/records/record.h"

namespace brackwold {

class IClock;

/// What other players get to see of a player's pass.
struct BattlePassData {
    /// 1 for premium, and otherwise 0.
    int BattlePassType = 0;
    /// In milliseconds since the Unix epoch. Older profiles have no end, which is 0.
    std::int64_t CurrentPassStarted = 0;
    std::int64_t CurrentPassShouldEnd = 0;

    RECORD(BattlePassData, BattlePassType, CurrentPassStarted, CurrentPassShouldEnd);
};

/// A pass holds through the day of its end, or without an end through the month of its start.
bool IsUserBattlePassOwner(const BattlePassData& data, const IClock& clock);

} // namespace brackwold
