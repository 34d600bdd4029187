/*
 * Picks a day's offer by its distance from the first day, wrapped round the cycle: with 3 entries,
 * 7 days on gives entry 1.
 */
#include "game/meta/weapon_smith/forge_offer_config.h"

namespace brackwold {

std::optional<ForgeOfferData> ForgeOfferConfig::TryGetOfferData(DateOnly day) const {
    const int since = day.DayNumber() - DateOnly(Year, Month, Day).DayNumber();
    if (since < 0 || Cycle.empty())
        return std::nullopt;
    return Cycle[static_cast<std::size_t>(since) % Cycle.size()];
}

} // namespace brackwold
