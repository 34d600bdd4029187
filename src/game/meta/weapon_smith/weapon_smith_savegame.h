#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "game/powerups/weapon_id.h"

#include <vector>

namespace brackwold {

/// The forge's daily offer. The forge levels themselves live in each weapon's record of the collection.
struct WeaponSmithSavegame {
    static constexpr const char* SectionKey = "WeaponSmith";

    /// By local day number: the catalogue ids of the forge's offers bought that day, once a purchase. Days stay.
    OrderedDictionary<int, std::vector<int>> OffersBoughtByDate;
    bool CurrentCardIsJoker = false;
    WeaponId CurrentWeaponId = WeaponId::PoisonDarts;
    RECORD(WeaponSmithSavegame, OffersBoughtByDate, CurrentCardIsJoker, CurrentWeaponId);
};

} // namespace brackwold
