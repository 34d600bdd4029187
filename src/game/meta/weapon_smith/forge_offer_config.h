#pragma once

#include "base/records/record.h"
#include "base/time/date_only.h"
#include "game/powerups/weapon_id.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace brackwold {

/// The card offer of one day: jokers, or the cards of one weapon. The arena's events name their days by `OfferDate`
/// (UTC ticks, of which only the calendar date counts); the cycle here goes by its place.
struct ForgeOfferData {
    std::int64_t OfferDate = 0;
    bool IsJoker = false;
    brackwold::WeaponId WeaponId = brackwold::WeaponId::PoisonDarts;
    RECORD(ForgeOfferData, OfferDate, IsJoker, WeaponId);
};

/// config/meta/forge_offers.json: the days take the cycle in turn from its first day, so the table never runs out.
struct ForgeOfferConfig {
    /// As a day number, from the tuning's "Year", "Month" and "Day".
    int Year = 2026;
    int Month = 1;
    int Day = 1;
    std::vector<ForgeOfferData> Cycle;
    RECORD(ForgeOfferConfig, Year, Month, Day, Required(Cycle));

    /// None before the first day.
    std::optional<ForgeOfferData> TryGetOfferData(DateOnly day) const;
};

} // namespace brackwold
