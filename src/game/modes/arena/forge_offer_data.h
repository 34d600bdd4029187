#pragma once

#include "base/records/record.h"
#include "game/powerups/weapon_id.h"

#include <cstdint>

namespace brackwold {

/// The forge's card offer of one day, as the arena's events list them: jokers, or the cards of one weapon.
/// `OfferDate` is in UTC ticks, of which only the calendar date counts.
struct ForgeOfferData {
    std::int64_t OfferDate = 0;
    bool IsJoker = false;
    brackwold::WeaponId WeaponId = brackwold::WeaponId::PoisonDarts;
    RECORD(ForgeOfferData, OfferDate, IsJoker, WeaponId);
};

} // namespace brackwold
