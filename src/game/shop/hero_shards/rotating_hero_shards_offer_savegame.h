#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/named_enum.h"
#include "base/records/record.h"
#include "base/time/date_time_offset.h"
#include "game/run/player/hero_id.h"

#include <vector>

namespace brackwold {

/// The pack sizes of the rotating hero-shard offer, from the smallest.
NAMED_ENUM(RotatingHeroShardsOfferType, Small, Medium);

/// The rotation of the hero-shard offer. It is kept inside the purchase records.
struct RotatingHeroShardsOfferSavegame {
    /// The heroes offered in the current cycle.
    std::vector<HeroId> LastShownHeroIds;
    OrderedDictionary<RotatingHeroShardsOfferType, std::vector<HeroId>> BoughtHeroIdsByOffer;
    HeroId CurrentHeroId = HeroId::Knight;
    /// The local day on which the current offer was chosen. Stored as "SetupTime", the key that the savegames have
    /// held since the rotation came.
    DateTimeOffset LastSetupTime = DateTimeOffset::UnixEpoch();
    bool IsEnabled = false;
    RotatingHeroShardsOfferType CurrentOfferType{};

    RECORD(RotatingHeroShardsOfferSavegame, LastShownHeroIds, BoughtHeroIdsByOffer, CurrentHeroId,
           Renamed(LastSetupTime, "SetupTime"), IsEnabled, CurrentOfferType);
};

} // namespace brackwold
