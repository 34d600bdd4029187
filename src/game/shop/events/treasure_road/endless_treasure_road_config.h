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

struct EndlessTreasureRoadTheme {
    EndlessTreasureRoadVisuals Visuals;
    std::vector<EndlessTreasureRoadRewardEntry> Rewards;

    RECORD(EndlessTreasureRoadTheme, Visuals, Rewards);
};

/// One event; times in ticks of UTC.
struct EndlessTreasureRoadEventData {
    std::int64_t StartDateTicks = 0;
    std::int64_t EndDateTicks = 0;
    int Id = 0;
    EndlessTreasureRoadVisuals Visuals;
    std::vector<EndlessTreasureRoadRewardEntry> Rewards;

    DateTimeOffset StartTime() const { return DateTimeOffset::FromTicks(StartDateTicks); }
    DateTimeOffset EndTime() const { return DateTimeOffset::FromTicks(EndDateTicks); }

    RECORD(EndlessTreasureRoadEventData, StartDateTicks, EndDateTicks, Id, Visuals, Rewards);
};

/// As the offer road's schedule: listed events, and an endless rule whose events take the themes in turn.
struct EndlessTreasureRoadScheduleConfig {
    std::vector<EndlessTreasureRoadEventData> ScheduledEvents;
    std::optional<RecurringSchedule> Recurrence;
    std::vector<EndlessTreasureRoadTheme> Themes;

    std::optional<EndlessTreasureRoadEventData> TryGetEndlessTreasureRoadEventData(DateTimeOffset dateTime) const;
    std::optional<EndlessTreasureRoadEventData> TryGetEndlessTreasureRoadEventData(int id) const;

    RECORD(EndlessTreasureRoadScheduleConfig, ScheduledEvents, Recurrence, Themes);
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
