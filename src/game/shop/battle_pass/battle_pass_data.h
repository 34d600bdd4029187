#pragma once

// What other players get to see of a player's pass: BattlePassType is 1 for premium, and otherwise 0; its start and
// end are in milliseconds since the Unix epoch, and older profiles have no end, which is 0.
#include "backend/protocol/social_messages.h"

namespace brackwold {

class IClock;

/// A pass holds through the day of its end, or without an end through the month of its start.
bool IsUserBattlePassOwner(const BattlePassData& data, const IClock& clock);

} // namespace brackwold
