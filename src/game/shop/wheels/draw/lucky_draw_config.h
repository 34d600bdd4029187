#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/random/random.h"
#include "base/records/record.h"
#include "base/time/date_time_offset.h"
#include "engine/render/sprite_ref.h"
#include "game/economy/item_dto.h"
#include "game/online/schedule/recurring_schedule.h"
#include "game/online/schedule/schedule_override.h"
#include "game/run/player/animation/skeletal_hero_data.h"

#include <optional>
#include <vector>

namespace brackwold {

/// A payout from a normal chapter on.
struct PayoutForLevel {
    int RequiredChapter = 0;
    ItemDto Payout;
    RECORD(PayoutForLevel, RequiredChapter, Required(Payout));
};

/// One entry of the board. `WeightFirstDraw` counts while nothing of the event is drawn, `Weight` after that.
struct LuckyDrawEntry {
    int Weight = 0;
    int WeightFirstDraw = 0;
    std::vector<PayoutForLevel> PayoutsByChapter;
    RECORD(LuckyDrawEntry, Weight, WeightFirstDraw, Required(PayoutsByChapter));

    int GetWeight(bool isFirst) const { return isFirst ? WeightFirstDraw : Weight; }
    /// The last tier whose chapter is reached; the first when none is.
    const ItemDto& GetPayoutForChapter(int chapter) const;
};

/// One draw event: its window, its board, the alternative to an owned hero and the rising prices.
struct LuckyDrawEventData {
    std::int64_t StartDateTicks = 0;
    std::int64_t EndDateTicks = 0;
    int Id = 0;
    std::vector<LuckyDrawEntry> Rewards;
    LuckyDrawEntry AlternativeHeroReward;
    SpriteRef AlternativeRewardSprite;
    OffsetMapping HeroSpriteOffset;
    /// The first, second, ... draw's price; the last holds for every later draw.
    std::vector<ItemDto> Payments;
    RECORD(LuckyDrawEventData, StartDateTicks, EndDateTicks, Id, Required(Rewards), Required(AlternativeHeroReward),
           AlternativeRewardSprite, HeroSpriteOffset, Required(Payments));

    DateTimeOffset StartTime() const { return DateTimeOffset::FromTicks(StartDateTicks); }
    DateTimeOffset EndTime() const { return DateTimeOffset::FromTicks(EndDateTicks); }
    const ItemDto& CostForDraw(int drawNumber) const;
};

/// The draw's events. With a `Recurrence`, the listed events are the boards that its endless run of events takes in
/// turn.
struct LuckyDrawScheduleConfig {
    std::vector<LuckyDrawEventData> ScheduledEvents;
    std::optional<RecurringSchedule> Recurrence;
    RECORD(LuckyDrawScheduleConfig, ScheduledEvents, Recurrence);

    std::optional<LuckyDrawEventData> TryGetLuckyDrawEventData(int id) const;
    /// The earliest to start among those that have not ended; it may lie in the future.
    std::optional<LuckyDrawEventData> TryGetLuckyDrawEventData(DateTimeOffset now) const;
};

struct LuckyDrawConfig {
    int MinChapter = 0;
    SpriteRef Bubble;
    int EndingSoonTimeInSeconds = 86400;
    /// The hop animation of a draw: its base step in seconds and the number of hops.
    float StepDuration = 0.3f;
    int Hops = 12;
    RECORD(LuckyDrawConfig, MinChapter, Required(Bubble), EndingSoonTimeInSeconds, StepDuration, Hops);
};

using ILuckyDrawConfig = LuckyDrawConfig;
using LuckyDrawScheduleSource = IOverrideableConfigBase<LuckyDrawScheduleConfig>;

struct LuckyDrawSavegame {
    static constexpr const char* SectionKey = "LuckyDraw";
    int LuckyDrawEventId = -1;
    /// The board indices drawn in each event, in draw order.
    OrderedDictionary<int, std::vector<int>> LuckyDraws;
    OrderedDictionary<int, bool> HasCollectedLuckyDrawHero;
    OrderedDictionary<int, bool> HasSeenLuckyDrawPanel;
    OrderedDictionary<int, bool> HasSentInboxMessage;
    OrderedDictionary<int, bool> HasSeenLuckyDrawPanelLate;
    brackwold::Random Random{0};
    std::vector<int> VisitedBubbleNotifications;
    // Older savegames store the current event as LuckyDrawId.
    RECORD(LuckyDrawSavegame, Renamed(LuckyDrawEventId, "LuckyDrawId"), LuckyDraws, HasCollectedLuckyDrawHero,
           HasSeenLuckyDrawPanel, HasSentInboxMessage, HasSeenLuckyDrawPanelLate, Random, VisitedBubbleNotifications);

    static LuckyDrawSavegame Create();
};

} // namespace brackwold
