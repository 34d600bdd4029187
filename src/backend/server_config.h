#pragma once

#include "backend/protocol/server_settings.h"
#include "base/collections/ordered_dictionary.h"

#include <string>
#include <vector>

namespace brackwold {

/// An account's calls, reads and writes in a minute, unless the settings say otherwise.
inline constexpr int DefaultCallsPerMinute = 600;

/// What keeps one caller from taking more than its share. Beyond them the service answers ResourceExhausted.
struct ServiceLimits {
    /// A function's request, envelope and all.
    int MaxCallBytes = 64 << 10;
    /// A cloud save or a backup.
    int MaxSaveBytes = 1 << 20;
    /// Any other value written to the database.
    int MaxValueBytes = 64 << 10;
    /// Calls, reads and writes of one account in a minute.
    int CallsPerMinute = DefaultCallsPerMinute;
    /// Accounts that sign-ins from one client address may make in an hour, counted by each node on its own; 0 for no
    /// bound. Many players may share an address behind a carrier's gateway, but each signs up once. A client on the
    /// node's own machine (a bench, a tool) and the game's own service have no such bound.
    int SignUpsPerAddressPerHour = 60;
    /// Bounds of their own for addresses that more players share, as a school's, a venue's or a carrier's gateway's:
    /// an address or a range ("203.0.113.0/24", "2001:db8:40::/48", see AddressRange) and the accounts that each
    /// address in it may make in an hour, 0 for no bound. The first entry that holds an address is its bound.
    OrderedDictionary<std::string, int> SignUpsPerHourByAddress;
    /// Sign-ins, each a write of a new token, that one device (its credential) and one client address may make in an
    /// hour, counted by each node on its own as sign-ups are; 0 for no bound. A game signs in once a launch, and again
    /// only after a wait once its token is refused; the players behind one gateway together sign in far less often
    /// than the address's bound. Past either, a sign-in is refused for now, told when to ask again. A client on the
    /// node's own machine and the game's own service have no such bound.
    int SignInsPerDevicePerHour = 60;
    int SignInsPerAddressPerHour = 3600;
    /// Bounds of their own for the sign-ins of addresses that more players share, as SignUpsPerHourByAddress.
    OrderedDictionary<std::string, int> SignInsPerHourByAddress;
    RECORD(ServiceLimits, MaxCallBytes, MaxSaveBytes, MaxValueBytes, CallsPerMinute, SignUpsPerAddressPerHour,
           SignUpsPerHourByAddress, SignInsPerDevicePerHour, SignInsPerAddressPerHour, SignInsPerHourByAddress);
};

/// What the service keeps of the games' analytics events and crash reports, and how much one account may send of them.
/// The rates are counted by each node on its own, as CallsPerMinute is.
struct TelemetrySettings {
    /// Records are dropped this many days after the service took them, by a job that runs once a day.
    int AnalyticsRetentionDays = 400;
    int CrashReportRetentionDays = 180;
    /// Events in one batch; a larger batch is ResourceExhausted, and nothing of it is kept.
    int MaxEventsPerBatch = 200;
    /// Batches of events, and crash reports, that one account may send in a minute.
    int EventBatchesPerMinute = 20;
    int CrashReportsPerMinute = 10;
    /// What one node takes in a second from all accounts together, however many there are: a batch beyond it is
    /// ResourceExhausted, and the device sends it again later. An account that sends often fills only half of a second
    /// (TelemetryService::FrequentShareParts). 0 for no bound.
    int NodeEventsPerSecond = 2000;
    int NodeCrashReportsPerSecond = 50;
    /// How large each table may grow on the database's disk, indexes included, in megabytes: beyond it what comes is
    /// kept in the place of as many records of the accounts that hold the most. 0 for no bound.
    int MaxAnalyticsMegabytes = 4096;
    int MaxCrashReportMegabytes = 1024;
    RECORD(TelemetrySettings, AnalyticsRetentionDays, CrashReportRetentionDays, MaxEventsPerBatch,
           EventBatchesPerMinute, CrashReportsPerMinute, NodeEventsPerSecond, NodeCrashReportsPerSecond,
           MaxAnalyticsMegabytes, MaxCrashReportMegabytes);
};

/// One gift that a member may ask the guild for: the item and what each donor gives, by chapter from 1 (chapters past
/// the list take its last entry).
struct GuildGiftSettings {
    int ItemId = 0;
    std::vector<int> AmountPerChapter;
    RECORD(GuildGiftSettings, ItemId, AmountPerChapter);
};

/// The guild missions, one a period from the origin: period k's mission "guild-mission-{FirstId + k}" starts after the
/// gap and ends with the period. Each league's tiers are the points that reach them, the last completes the mission
/// and rises the guild a league. These are the game's bundle's, which playtest check compares.
struct GuildMissionRules {
    DateTimeOffset Origin = DateTimeOffset::FromUnixTimeMilliseconds(1767571200000);
    double PeriodHours = 168;
    double GapHours = 0;
    int FirstId = 1;
    std::vector<std::vector<int>> LeagueTierPoints = {
        {3000, 9000, 18000, 30000, 45000},   {3800, 11200, 22500, 37500, 56200},  {4500, 13500, 27000, 45000, 67500},
        {5200, 15800, 31500, 52500, 78800},  {6000, 18000, 36000, 60000, 90000},  {6800, 20200, 40500, 67500, 101200},
        {7500, 22500, 45000, 75000, 112500}, {8200, 24800, 49500, 82500, 123800}, {9000, 27000, 54000, 90000, 135000},
        {9800, 29200, 58500, 97500, 146200},
    };
    /// What one run may add, whatever it says it collected.
    int MaxRunPoints = 5000;
    /// Runs that one member may register in a mission.
    int MaxRunsPerMember = 120;
    RECORD(GuildMissionRules, Origin, PeriodHours, GapHours, FirstId, LeagueTierPoints, MaxRunPoints, MaxRunsPerMember);
};

/// The guilds' rules. The banner counts are the lengths of the game's banner lists, and the gifts its three choices.
struct GuildSettings {
    int BannerFrames = 4;
    int BannerFrameColors = 6;
    int BannerPatterns = 5;
    int BannerPatternColors = 8;
    int BannerIcons = 10;
    /// Also the remote values "guild_request_gift_cooldown" and "guild_leader_inactive_max_days", unless set there.
    int GiftRequestCooldownHours = 8;
    int LeaderInactiveDays = 14;
    int MaxDonation = 5;
    /// Lines kept of each chat by the trim job: at least the game's "guild_max_chat_messages".
    int ChatLinesKept = 200;
    /// How long a player who left a guild waits before joining one.
    int JoinCooldownSeconds = 300;
    /// Chat lines one member may post in a minute.
    int ChatLinesPerMinute = 20;
    GuildMissionRules Missions;
    std::vector<GuildGiftSettings> Gifts = {{501, {2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6}},
                                            {206, {2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7}},
                                            {281, {20, 20, 25, 25, 30, 30, 35, 35, 40, 45, 50, 55, 60, 65, 70, 80}}};
    RECORD(GuildSettings, BannerFrames, BannerFrameColors, BannerPatterns, BannerPatternColors, BannerIcons,
           GiftRequestCooldownHours, LeaderInactiveDays, MaxDonation, ChatLinesKept, JoinCooldownSeconds,
           ChatLinesPerMinute, Missions, Gifts);
};

/// League events back to back: each period from the epoch is one event, the same for every caller.
struct LeagueEventSchedule {
    DateTimeOffset Epoch;
    int PeriodDays = 7;
    std::string MinVersion = "1.0";
    RECORD(LeagueEventSchedule, Required(Epoch), PeriodDays, MinVersion);

    /// The event of the period that holds the time; none before the epoch.
    std::optional<TimeLimitedEventDto> EventAt(DateTimeOffset now) const;
};

/// What the operators of a backend decide.
struct ServerConfig {
    std::optional<ReleaseDto> Release;
    /// A league event with fixed dates; it wins over the schedule.
    std::optional<TimeLimitedEventDto> TimeLimitedEvent;
    std::optional<LeagueEventSchedule> LeagueEvents;
    /// These take the place of the game's own defaults.
    OrderedDictionary<std::string, std::string> RemoteValues;
    /// The accounts (user ids) that may write what only operators write. They sign in like anyone else.
    std::vector<std::string> Operators;
    /// How many of each account's pushed backups are kept, the newest.
    int BackupsKept = 5;
    /// An account queued for deletion is purged after this many days, unless it took the entry back.
    int DaysUntilAccountTermination = 30;
    ServiceLimits Limits;
    /// The shared server's folder of baked bundles; the game serves its own.
    std::string BundleFolder;
    /// The schedule entries that the service holds from its first start, by feature key: the bundle that each names
    /// ("guildMission": "guild_missions.json"), so that those timed events run without an operator. An operator may
    /// remove or replace one later, and it stays so.
    OrderedDictionary<std::string, std::string> DefaultSchedules;
    /// Where the rows are kept: empty for backend.sqlite in the data folder, else a PostgreSQL connection string
    /// ("host=... port=... dbname=..."), whose password, if any, belongs in the server's own settings file.
    std::string Database;
    /// The public half of the key that the store signs its receipts with, as base64. Without it no receipt passes.
    std::string StoreReceiptKey;
    GuildSettings Guilds;
    /// The game's last chapter, in the normal and the hard mode alike, which playtest check compares with the game's
    /// areas. The chapters' boards stop there; a release that adds chapters raises it.
    int LastChapter = 450;
    TelemetrySettings Telemetry;
    RECORD(ServerConfig, Release, TimeLimitedEvent, LeagueEvents, RemoteValues, Operators, BackupsKept,
           DaysUntilAccountTermination, Limits, BundleFolder, DefaultSchedules, Database, StoreReceiptKey, Guilds,
           LastChapter, Telemetry);

    /// The league event that the settings announce at that time.
    std::optional<TimeLimitedEventDto> LeagueEventAt(DateTimeOffset now) const {
        return TimeLimitedEvent ? TimeLimitedEvent : LeagueEvents ? LeagueEvents->EventAt(now) : std::nullopt;
    }
};

inline std::optional<TimeLimitedEventDto> LeagueEventSchedule::EventAt(DateTimeOffset now) const {
    if (now < Epoch || PeriodDays < 1)
        return std::nullopt;
    const TimeSpan period = TimeSpan::FromDays(PeriodDays);
    const std::int64_t periods = (now - Epoch).Ticks() / period.Ticks();
    const DateTimeOffset start = Epoch + TimeSpan::FromTicks(periods * period.Ticks());
    return TimeLimitedEventDto{.EventEndDate = start + period,
                               .EventStartDate = start,
                               .IsEnabled = true,
                               .IsActive = true,
                               .MinVersion = MinVersion};
}

} // namespace brackwold
