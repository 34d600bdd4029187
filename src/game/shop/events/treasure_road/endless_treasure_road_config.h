#pragma once

#include "game/shop/events/offer_road/offer_road_config.h"

namespace brackwold {

/// How a treasure road's tier is paid: the offer road's ways.
using EndlessTreasureRoadPurchaseType = OfferRoadPurchaseType;

/// The look and words of a treasure road: its bubble, its picture and two term keys.
struct EndlessTreasureRoadVisuals {
    SpriteRef BubbleIcon;
    SpriteRef MainImage;
    std::string HeaderLocaKey;
    std::string ExplainerLocaKey;

    RECORD(EndlessTreasureRoadVisuals, BubbleIcon, MainImage, HeaderLocaKey, ExplainerLocaKey);
};

/// One tier of the treasure road, which pays several items. A store tier names a catalogue entry of the road's kind.
struct EndlessTreasureRoadRewardEntry {
    EndlessTreasureRoadPurchaseType PurchaseType = EndlessTreasureRoadPurchaseType::Gift;
    std::string StoreId;
    ItemList Payouts;

    bool IsPurchase() const { return PurchaseType == EndlessTreasureRoadPurchaseType::Iap; }
    bool IsAdWatch() const { return PurchaseType == EndlessTreasureRoadPurchaseType::Ad; }

    RECORD(EndlessTreasureRoadRewardEntry, PurchaseType, StoreId, Payouts);
};

using EndlessTreasureRoadTheme = RoadTheme<EndlessTreasureRoadVisuals, EndlessTreasureRoadRewardEntry>;
using EndlessTreasureRoadEventData = RoadEventData<EndlessTreasureRoadVisuals, EndlessTreasureRoadRewardEntry>;

/// The treasure road's schedule, with its lookups under the road's names.
struct EndlessTreasureRoadScheduleConfig
    : RoadScheduleConfig<EndlessTreasureRoadVisuals, EndlessTreasureRoadRewardEntry> {
    using Base = RoadScheduleConfig<EndlessTreasureRoadVisuals, EndlessTreasureRoadRewardEntry>;

    std::optional<EndlessTreasureRoadEventData> TryGetEndlessTreasureRoadEventData(DateTimeOffset dateTime) const {
        return EventAt(dateTime);
    }
    std::optional<EndlessTreasureRoadEventData> TryGetEndlessTreasureRoadEventData(int id) const {
        return EventById(id);
    }

    DERIVED_RECORD(EndlessTreasureRoadScheduleConfig, Base);
};

/// The road's own tuning: from which chapter it runs, the seconds of the slide after a claim, and when its end counts
/// as near.
struct EndlessTreasureRoadConfig {
    int MinChapter = 5;
    float MoveUpDuration = 1;
    int EndingSoonTimeInSeconds = 86400;

    RECORD(EndlessTreasureRoadConfig, MinChapter, MoveUpDuration, EndingSoonTimeInSeconds);
};

} // namespace brackwold
