#pragma once

#include "base/records/named_enum.h"
#include "base/records/record.h"
#include "engine/render/sprite_ref.h"
#include "game/economy/item_dto.h"
#include "game/shop/events/road_schedule.h"

#include <optional>
#include <string>
#include <vector>

namespace brackwold {

/// How a tier of a reward road is paid: free, with the store, or with a rewarded ad.
NAMED_ENUM(OfferRoadPurchaseType, Gift, Iap, Ad);

/// The look and words of one offer road: the road's three pieces, the bubble's icon and two term keys.
struct OfferRoadVisuals {
    SpriteRef Top;
    SpriteRef Middle;
    SpriteRef Bottom;
    SpriteRef Icon;
    std::string HeaderLocaKey;
    std::string ExplainerLocaKey;

    RECORD(OfferRoadVisuals, Top, Middle, Bottom, Icon, HeaderLocaKey, ExplainerLocaKey);
};

/// One tier of the offer road. A store tier names a catalogue entry of the road's kind, whose payout stands for this
/// tier's.
struct OfferRoadRewardEntry {
    OfferRoadPurchaseType PurchaseType = OfferRoadPurchaseType::Gift;
    std::string StoreId;
    ItemDto Payout;

    bool IsPurchase() const { return PurchaseType == OfferRoadPurchaseType::Iap; }
    bool IsAdWatch() const { return PurchaseType == OfferRoadPurchaseType::Ad; }

    RECORD(OfferRoadRewardEntry, PurchaseType, StoreId, Required(Payout));
};

using OfferRoadTheme = RoadTheme<OfferRoadVisuals, OfferRoadRewardEntry>;
using OfferRoadEventData = RoadEventData<OfferRoadVisuals, OfferRoadRewardEntry>;

/// The offer road's schedule, with its lookups under the road's names.
struct OfferRoadScheduleConfig : RoadScheduleConfig<OfferRoadVisuals, OfferRoadRewardEntry> {
    using Base = RoadScheduleConfig<OfferRoadVisuals, OfferRoadRewardEntry>;

    std::optional<OfferRoadEventData> TryGetOfferRoadEventData(DateTimeOffset dateTime) const {
        return EventAt(dateTime);
    }
    std::optional<OfferRoadEventData> TryGetOfferRoadEventData(int id) const { return EventById(id); }

    DERIVED_RECORD(OfferRoadScheduleConfig, Base);
};

/// The road's own tuning.
struct OfferRoadConfig {
    int MinChapter = 3;
    int EndingSoonTimeInSeconds = 86400;

    RECORD(OfferRoadConfig, MinChapter, EndingSoonTimeInSeconds);
};

} // namespace brackwold
