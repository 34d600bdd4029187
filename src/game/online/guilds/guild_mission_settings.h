#pragma once

#include "base/records/record.h"
#include "base/time/date_time_offset.h"
#include "game/economy/item_dto.h"
#include "game/meta/chapters/area_type.h"
#include "game/meta/chapters/chapter_data.h"
#include "game/modes/entry_price.h"
#include "game/online/guilds/guild_mission_leagues.h"
#include "game/online/schedule/recurring_schedule.h"
#include "game/run/level/event_scaling_settings.h"
#include "game/run/modifiers/modifier_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brackwold {

/// One scheduled guild mission. Its id keys the progress document, the saved mission and the collection of its
/// rewards. It runs while start <= server time < end; times are ticks of UTC.
struct GuildMissionSettings {
    std::string Id;
    std::int64_t StartTimeTicks = 0;
    std::int64_t EndTimeTicks = 0;
    brackwold::AreaType AreaType{};
    SerializedModifierSettings Modifiers;
    RECORD(GuildMissionSettings, Id, StartTimeTicks, EndTimeTicks, AreaType, Modifiers);

    DateTimeOffset StartTime() const { return DateTimeOffset::FromTicks(StartTimeTicks); }
    DateTimeOffset EndTime() const { return DateTimeOffset::FromTicks(EndTimeTicks); }
};

/// What a league does to the enemies of its runs, before the run's own ramp.
struct GuildMissionLeagueScalingSettings {
    float DamageFactor = 1;
    float HealthFactor = 1;
    float MovementSpeedFactor = 1;
    RECORD(GuildMissionLeagueScalingSettings, DamageFactor, HealthFactor, MovementSpeedFactor);

    EnemyStatMultiplierData Factors() const { return {HealthFactor, DamageFactor, MovementSpeedFactor}; }
};

/// The look and rules of a mission without its dates, which recurring missions take in turn.
struct GuildMissionTheme {
    brackwold::AreaType AreaType{};
    SerializedModifierSettings Modifiers;
    RECORD(GuildMissionTheme, AreaType, Modifiers);
};

/// The guild missions' schedule: missions with dates, or an endless rule whose missions take the themes in turn and
/// have the ids "guild-mission-" and their number; the reward tiers and enemy scaling of every league, league 1
/// first; and the chapter that every mission run plays. On the main screen it comes from the operators' bundle; runs
/// read the authored one, which therefore carries the run data.
struct GuildMissionScheduleConfig {
    static constexpr const char* RecurringIdPrefix = "guild-mission-";

    std::vector<GuildMissionSettings> Events;
    std::optional<RecurringSchedule> Recurrence;
    std::vector<GuildMissionTheme> Themes;
    std::vector<GuildMissionLeagueSettings> LeagueSettings;
    std::vector<GuildMissionLeagueScalingSettings> LeagueScalingSettings;
    EventScalingSettings ScalingSettings;
    brackwold::ChapterData ChapterData;
    RECORD(GuildMissionScheduleConfig, Events, Recurrence, Themes, LeagueSettings, LeagueScalingSettings,
           ScalingSettings, ChapterData);

    /// The first mission of that id, a recurring one too; ordinal comparison.
    std::optional<GuildMissionSettings> TryGetEventSettings(const std::string& id) const;
    /// Among the missions not over at that time, the one that starts first; equal starts keep the list's order.
    std::optional<GuildMissionSettings> TryGetEventSettings(DateTimeOffset now) const;
    /// Leagues count from 1 and are clamped to the list. Throw for an empty list.
    const GuildMissionLeagueSettings& GetLeagueSettings(int league) const {
        return LeagueSettingsOf(LeagueSettings, league);
    }
    const GuildMissionLeagueScalingSettings& GetLeagueScalingSettings(int league) const;
};

/// The state of the guild-mission frame.
NAMED_ENUM(GuildMissionStateType, Inactive = 0, RequiresUpdate = 1, OnCooldown = 2, Active = 3);

/// The fixed tuning of the guild missions: the price of a run and the spacing of the reward track.
struct GuildMissionsConfig : EntryPrice {
    /// Layout units between two reward markers of the missions panel's track.
    float DistanceBetweenTiers = 300;
    /// Runs that a player without tickets may buy with gems before the play button waits for a ticket.
    int MaxExtraTickets = 0;
    RECORD(GuildMissionsConfig, Required(OneLevelPaymentTicket), Required(OneLevelPaymentGems),
           ExtraTicketPriceIncrease, DistanceBetweenTiers, MaxExtraTickets);
};

using IGuildMissionsConfig = GuildMissionsConfig;

} // namespace brackwold
