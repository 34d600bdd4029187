#pragma once

#include "base/records/named_enum.h"
#include "base/records/record.h"
#include "engine/render/sprite_ref.h"
#include "game/economy/item_dto.h"
#include "game/online/schedule/recurring_schedule.h"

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

/// What an event of the road shows and pays, without its dates: a listed event's, or a theme that recurring events
/// take in turn.
struct OfferRoadTheme {
    OfferRoadVisuals Visuals;
    std::vector<OfferRoadRewardEntry> Rewards;

    RECORD(OfferRoadTheme, Visuals, Rewards);
};

/// One event: tier i is claimable at reward level i. Times in ticks of UTC.
struct OfferRoadEventData {
    std::int64_t StartDateTicks = 0;
    std::int64_t EndDateTicks = 0;
    int Id = 0;
    OfferRoadVisuals Visuals;
    std::vector<OfferRoadRewardEntry> Rewards;

    DateTimeOffset StartTime() const { return DateTimeOffset::FromTicks(StartDateTicks); }
    DateTimeOffset EndTime() const { return DateTimeOffset::FromTicks(EndDateTicks); }

    RECORD(OfferRoadEventData, StartDateTicks, EndDateTicks, Id, Visuals, Rewards);
};

/// The schedule that an operator's bundle brings: events listed with their dates, and an endless rule whose events take
/// the themes in turn. Empty, no event ever starts.
struct OfferRoadScheduleConfig {
    std::vector<OfferRoadEventData> ScheduledEvents;
    std::optional<RecurringSchedule> Recurrence;
    std::vector<OfferRoadTheme> Themes;

    /// Among the events whose end lies after the time, the one that starts first; of equals, the first listed, and a
    /// listed event before a recurring one. It may not have started.
    std::optional<OfferRoadEventData> TryGetOfferRoadEventData(DateTimeOffset dateTime) const;
    std::optional<OfferRoadEventData> TryGetOfferRoadEventData(int id) const;

    RECORD(OfferRoadScheduleConfig, ScheduledEvents, Recurrence, Themes);
};

/// The road's own tuning.
struct OfferRoadConfig {
    int MinChapter = 3;
    int EndingSoonTimeInSeconds = 86400;

    RECORD(OfferRoadConfig, MinChapter, EndingSoonTimeInSeconds);
};

} // namespace brackwold
