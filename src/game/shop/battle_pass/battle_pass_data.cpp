/*
 * Decides whether a player's premium pass still holds, from its type, start and end.
 */
#include "game/shop/battle_pass/battle_pass_data.h"

#include "base/time/i_clock.h"
#include "game/shop/battle_pass/battle_pass_id.h"

namespace brackwold {

bool IsUserBattlePassOwner(const BattlePassData& data, const IClock& clock) {
    if (data.BattlePassType == 0)
        return false;
    const DateTimeOffset today = clock.UtcNow();
    if (data.CurrentPassShouldEnd != 0)
        return today.DayNumber() <=
               clock.ToLocal(DateTimeOffset::FromUnixTimeMilliseconds(data.CurrentPassShouldEnd)).DayNumber();
    const DateTimeOffset started = clock.ToLocal(DateTimeOffset::FromUnixTimeMilliseconds(data.CurrentPassStarted));
    // The year is compared before the month, so a pass started in December no longer holds in
    // January, although 12 is greater than 1.
    return BattlePassId{started.Year(), started.Month()} >= BattlePassId{today.Year(), today.Month()};
}

} // namespace brackwold
