#pragma once

#include "base/math/color.h"
#include "base/records/named_enum.h"
#include "base/records/record.h"
#include "base/time/date_time_offset.h"
#include "engine/render/sprite_ref.h"
#include "game/economy/item_dto.h"
#include "game/online/schedule/recurring_schedule.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace brackwold {

class ItemCatalog;

/// The artwork and currency names of a wheel event. 0 is no theme: the stored last theme before any event.
NAMED_ENUM(LuckyWheelTheme, Halloween = 1, Thanksgiving, Christmas, ChristmasFrostQueen);

/// What a wheel panel is paying out.
NAMED_ENUM(LuckyWheelRewardType, Single, Multiple, Bonus);

/// One sector of a wheel. `AlternativePayout` is paid instead of a hero the player already owns.
struct LuckyWheelEntry {
    int Weight = 0;
    ItemDto Payout;
    brackwold::Color Color;
    ItemDto AlternativePayout;
    RECORD(LuckyWheelEntry, Weight, Required(Payout), Color, AlternativePayout);

    bool IsHeroReward(const ItemCatalog& catalog) const;
};

/// A milestone on the event's total count of spins.
struct LuckyWheelSpinBonusEntry {
    int RequiredSpins = 0;
    ItemDto Payout;
    ItemDto AlternativePayout;
    RECORD(LuckyWheelSpinBonusEntry, RequiredSpins, Required(Payout), AlternativePayout);

    bool IsHeroReward(const ItemCatalog& catalog) const;
};

/// One wheel event: its window, theme, prices, sectors and spin bonuses. Sector i is index i everywhere.
struct LuckyWheelBaseSettings {
    int Id = 0;
    /// 100 ns ticks since year 1, UTC.
    std::int64_t StartTimeTicks = 0;
    std::int64_t EndTimeTicks = 0;
    LuckyWheelTheme Theme = LuckyWheelTheme::Halloween;
    /// Gems for one spin, and for each missing unit of a spin of ten.
    int SpinPurchasePrice = 0;
    /// The day's first, second, ... price; the last holds for every later spin of the day.
    std::vector<int> SpinPrices;
    std::vector<LuckyWheelEntry> Rewards;
    /// In ascending order of required spins.
    std::vector<LuckyWheelSpinBonusEntry> SpinBonuses;
    double EndingSoonTimeInSeconds = 86400;
    RECORD(LuckyWheelBaseSettings, Id, StartTimeTicks, EndTimeTicks, Theme, SpinPurchasePrice, SpinPrices, Rewards,
           SpinBonuses, EndingSoonTimeInSeconds);

    DateTimeOffset StartTime() const { return DateTimeOffset::FromTicks(StartTimeTicks); }
    DateTimeOffset EndTime() const { return DateTimeOffset::FromTicks(EndTimeTicks); }
};

/// The events of one wheel. With a `Recurrence`, the listed events are the contents that its endless run of events
/// takes in turn, and their own ids and times are not read.
template <typename T>
struct LuckyWheelBaseScheduleConfig {
    /// The highest unlocked normal chapter that a player needs.
    int MinChapter = 0;
    std::vector<T> Events;
    std::optional<RecurringSchedule> Recurrence;
    RECORD(LuckyWheelBaseScheduleConfig, MinChapter, Events, Recurrence);

    std::optional<T> TryGetEventSettings(int eventId) const {
        if (Recurrence) {
            const auto occurrence = RecurringEventById(*Recurrence, eventId);
            return occurrence && !Events.empty() ? std::optional<T>(Make(*occurrence)) : std::nullopt;
        }
        const auto found = std::ranges::find(Events, eventId, &T::Id);
        return found == Events.end() ? std::nullopt : std::optional<T>(*found);
    }

    /// The earliest to start among those that have not ended at `now`; it may lie in the future.
    std::optional<T> TryGetEventSettings(DateTimeOffset now) const {
        if (Recurrence)
            return Events.empty() ? std::nullopt : std::optional<T>(Make(NextRecurringEvent(*Recurrence, now)));
        const T* best = nullptr;
        for (const T& event : Events)
            if (event.EndTime() > now && (!best || event.StartTime() < best->StartTime()))
                best = &event;
        return best ? std::optional<T>(*best) : std::nullopt;
    }

private:
    T Make(const RecurringEvent& occurrence) const {
        T event = Events[static_cast<std::size_t>(occurrence.Period) % Events.size()];
        event.Id = occurrence.Id;
        event.StartTimeTicks = occurrence.Start.UtcTicks();
        event.EndTimeTicks = occurrence.End.UtcTicks();
        return event;
    }
};

/// The artwork of one theme.
struct LuckyWheelBaseThemeConfig {
    LuckyWheelTheme Theme = LuckyWheelTheme::Halloween;
    SpriteRef BackgroundGlow;
    SpriteRef PanelBackgroundPattern;
    SpriteRef PanelBackground;
    SpriteRef Background;
    SpriteRef Middle;
    SpriteRef MiddleGlow;
    SpriteRef MiddleGlowEnd;
    SpriteRef SectorBorderSprite;
    SpriteRef PanelBubble;
    SpriteRef OfferGraphic;
    SpriteRef OfferBubble;
    std::string OfferHeadlineLocaKey;
    brackwold::Color HighlightColor;
    bool HasSpecialSplash = false;
    RECORD(LuckyWheelBaseThemeConfig, Theme, BackgroundGlow, PanelBackgroundPattern, PanelBackground, Background,
           Middle, MiddleGlow, MiddleGlowEnd, SectorBorderSprite, PanelBubble, OfferGraphic, OfferBubble,
           Required(OfferHeadlineLocaKey), HighlightColor, HasSpecialSplash);

    /// The theme's name in lower case, as "halloween".
    std::string ToLoadingScreenKey() const;
};

/// The first record of the theme; else, logged, the last of the list. The list must not be empty.
template <typename TTheme>
const TTheme& FindThemeConfig(const std::vector<TTheme>& themes, LuckyWheelTheme theme, void (*log)(int theme)) {
    const auto found = std::ranges::find(themes, theme, &TTheme::Theme);
    if (found != themes.end())
        return *found;
    log(static_cast<int>(theme));
    return themes.back();
}

void LogMissingTheme(int theme);

} // namespace brackwold
