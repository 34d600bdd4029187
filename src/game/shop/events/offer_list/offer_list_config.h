#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/math/color.h"
#include "base/records/record.h"
#include "engine/render/sprite_ref.h"
#include "game/economy/item_dto.h"
#include "game/online/schedule/recurring_schedule.h"

#include <optional>
#include <string>
#include <vector>

namespace brackwold {

/// An offer of the list: a catalogue entry of the list's kind, how often it may be bought in the event, and what one
/// purchase grants in place of the entry's own payout.
struct OfferListEntry {
    int OfferId = 0;
    int Stock = 1;
    ItemList Payouts;

    RECORD(OfferListEntry, OfferId, Stock, Payouts);
};

/// Paid once the event's purchases reach the count.
struct OfferListPurchaseBonusEntry {
    int RequiredPurchases = 1;
    ItemDto Reward;

    RECORD(OfferListPurchaseBonusEntry, RequiredPurchases, Required(Reward));
};

/// What a list holds and how it looks, without its dates: an event's, or a theme that recurring events take in turn.
struct OfferListTheme {
    int MinChapter = 1;
    ItemList AdOfferPayouts;
    std::vector<OfferListEntry> Offers;
    /// By their counts, rising.
    std::vector<OfferListPurchaseBonusEntry> PurchaseBonuses;
    Color TextHighlightColor = Color::FromRgb(0xffc531);
    Color PanelBackgroundColor = Color::FromRgb(0x40356b);
    Color OfferEntryBackgroundColor = Color::FromRgb(0x231b3b);
    SpriteRef Bubble;
    SpriteRef Illustration;

    RECORD(OfferListTheme, MinChapter, AdOfferPayouts, Offers, PurchaseBonuses, TextHighlightColor,
           PanelBackgroundColor, OfferEntryBackgroundColor, Bubble, Illustration);
};

/// One offer list event: its id keys every count kept of it. Times in ticks of UTC.
struct OfferListEvent {
    std::string Id;
    std::int64_t StartTimeTicks = 0;
    std::int64_t EndTimeTicks = 0;
    OfferListTheme List;

    DateTimeOffset StartTime() const { return DateTimeOffset::FromTicks(StartTimeTicks); }
    DateTimeOffset EndTime() const { return DateTimeOffset::FromTicks(EndTimeTicks); }
    /// By offer id, in list order. Throws when an id comes twice.
    OrderedDictionary<int, OfferListEntry> Offers() const;
};

/// The schedule that an operator's bundle brings: a single event with its window, or an endless rule whose lists take
/// the themes in turn, with the ids "offer-list-" and the number of the event.
struct OfferListScheduleConfig {
    std::string Id;
    std::int64_t StartTimeTicks = 0;
    std::int64_t EndTimeTicks = 0;
    std::optional<OfferListTheme> List;
    std::optional<RecurringSchedule> Recurrence;
    std::vector<OfferListTheme> Themes;

    /// The event of the schedule at a time: the single one, or the recurring one whose end lies after it. None for an
    /// empty schedule.
    std::optional<OfferListEvent> EventAt(DateTimeOffset time) const;
    /// The event of that list id, also one that has ended.
    std::optional<OfferListEvent> EventById(const std::string& id) const;

    RECORD(OfferListScheduleConfig, Id, StartTimeTicks, EndTimeTicks, List, Recurrence, Themes);
};

/// The list's own tuning.
struct OfferListConfig {
    int EndingSoonTimeInSeconds = 86400;

    RECORD(OfferListConfig, EndingSoonTimeInSeconds);
};

} // namespace brackwold
