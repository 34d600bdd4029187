/*
 * Defines the enumerations and records from which a player's social document, its inbox and the
 * calls on both are built. SocialData is the whole: it holds the guild summary, the counters, the
 * battle pass and, for the owner, the inbox, whose messages in turn hold items, a sender and
 * filters. CreateUserRequest and the update requests carry parts of that document to the service,
 * and PlayerProfileResponse carries a SocialData back. The leaderboard records take BattlePassData
 * from here and InboxFilterValues takes ComparisonType, so a change to either reaches beyond the
 * social calls.
 */
#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/named_enum.h"
#include "base/records/record.h"
#include "base/text/player_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A player's public face: the social document and the requests that write it. Members keep the order in which they
// travel; a reference record that may be absent is optional.
namespace brackwold {

// The members have no numbers of their own, so their values follow from their order; one inserted
// in the middle would shift those after it.
NAMED_ENUM(GuildRoleType, Member, Officer, CoLeader, Leader);
// Numbered from 1, so 0 names neither inbox, and a zeroed value is not a valid InboxType.
NAMED_ENUM(InboxType, Global = 1, Personal = 2);
NAMED_ENUM(MessageType, GuildGift = 10, AutoCollect = 100, Message = 200, Support = 300, Webstore = 350, System = 400,
           BlockGame = 666);
NAMED_ENUM(InboxMessageActionType, Read, Claim, Delete);
// Picks which of the player's values a filter is judged on. The filter's own side is text, and for
// a platform that is a code, 11 for Android or 8 for iOS (InboxFilterValues), not a name.
NAMED_ENUM(InboxMessageFilterType, AppVersion, HighestChapter, UserGroup, Platform, SavegameCreationDate, TotalPlaytime,
           BattlePassOwner, AdventurePassOwner, GameLanguage);
// The player's value stands on the left. For a player at 7 and a filter of "5",
// InboxFilterValues::Number gives 5 and Order(7, 5) gives 1, so Greater, GreaterOrEqual and
// NotEqual hold and the other three fail.
NAMED_ENUM(ComparisonType, Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual);
NAMED_ENUM(SystemMessageSubType, GuildKicked = 10, GuildWasTakenOver = 11, SuspectedCheatingConfirmed = 30,
           OffensiveNameReported = 31, SuspectedCheating = 32, AchievedGoldMedal = 40, AchievedSilverMedal = 41,
           AchievedBronzeMedal = 42);
/// Where a message's button leads.
NAMED_ENUM(CtaType, None = 0, Community = 1, LuckyDraw = 5, BossEvent = 6, ArenaEvent = 7, AdventureEvent = 8,
           BrkAppStorePage = 10, MegaLuckyWheel = 20, NormalLuckyWheel = 21, GuildMission = 22,
           EndlessTreasureRoad = 23, OfferRoad = 24, OfferList = 25, Dungeon = 26, NewYearsBoost = 27);

// Shared by the profile, the stats update and the leaderboard records, so a field added here
// travels in all of them.
struct BattlePassData {
    int BattlePassType = 0;
    std::int64_t CurrentPassStarted = 0;
    std::int64_t CurrentPassShouldEnd = 0;
    RECORD(BattlePassData, BattlePassType, CurrentPassStarted, CurrentPassShouldEnd);
};

struct AdventureStatisticsData {
    std::int64_t StartTime = 0;
    std::int64_t LastStageCompletedTime = 0;
    int CurrentStage = 0;
    bool IsCompleted = false;
    bool IsHeroSaved = false;
    // Stored with these names in the social document too, where the fields around it are camel case.
    RECORD(AdventureStatisticsData, Renamed(StartTime, "StartTime"),
           Renamed(LastStageCompletedTime, "LastStageCompletedTime"), Renamed(CurrentStage, "CurrentStage"),
           Renamed(IsCompleted, "IsCompleted"), Renamed(IsHeroSaved, "IsHeroSaved"));
};

/// The player's public counters. The four event counters are spelt "Timi" on the wire, and stay so.
struct StatsData {
    std::int64_t InstallationDate = 0;
    int TalentLevel = 0;
    int EquipmentLevel = 0;
    int HeroesLevel = 0;
    int TimiLimitedEventIronCount = 0;
    int TimiLimitedEventBronzeCount = 0;
    int TimiLimitedEventSilverCount = 0;
    int TimiLimitedEventGoldCount = 0;
    int HighestUnlockedChapter = 0;
    int HighestUnlockedChapterHard = 0;
    // CurrentLeague, MaxLevel, HeroesUnlocked and HighestLeague start at 1, while
    // BossEventHighestLeague starts at 0, so a fresh record is not all zeros.
    int CurrentLeague = 1;
    int MaxLevel = 1;
    std::string FavoriteWeapon;
    std::string FavoriteUtil;
    int HeroesUnlocked = 1;
    std::int64_t MostEnemiesKilledInRun = 0;
    std::int64_t BiggestCoinRush = 0;
    std::int64_t GuildPointsInCurrentEvent = 0;
    std::int64_t GuildPointsCollected = 0;
    std::int64_t RunsInCurrentGuildEvent = 0;
    std::int64_t TotalRunsInGuildEvents = 0;
    std::int64_t DungeonHighestLevelReached = 0;
    std::int64_t DungeonMostKillsInCurrentLeague = 0;
    std::int64_t LoginStreakCurrent = 0;
    std::int64_t LoginStreakMaximum = 0;
    std::int64_t Number1CountNormal = 0;
    std::int64_t Number2CountNormal = 0;
    std::int64_t Number3CountNormal = 0;
    std::int64_t Number1CountHard = 0;
    std::int64_t Number2CountHard = 0;
    std::int64_t Number3CountHard = 0;
    std::int64_t Number1CountEvent = 0;
    std::int64_t Number2CountEvent = 0;
    std::int64_t Number3CountEvent = 0;
    std::int64_t HighestRankAchieved = 0;
    // A key may be present with a null value, so finding the key is not enough: test the value
    // before reading it.
    OrderedDictionary<std::string, std::optional<AdventureStatisticsData>> AdventureProgress;
    int CurrentArenaStage = 0;
    int HighestArenaStage = 0;
    int BossEventRank1ReachedCount = 0;
    int BossEventRank2ReachedCount = 0;
    int BossEventRank3ReachedCount = 0;
    std::int64_t BossEventHighestScore = 0;
    int BossEventHighestLeague = 0;
    int EnemiesBountiesCompleted = 0;
    int BossesBountiesCompleted = 0;
    int HighestLeague = 1;
    std::int64_t TotalEnemiesKilled = 0;
    std::int64_t TotalCoinsLooted = 0;
    int MatchesWon = 0;
    int MatchesLost = 0;
    // Repeats the fields in the order of their declaration. A new counter has to be added both
    // above and here, at the same place, to travel with the others.
    RECORD(StatsData, InstallationDate, TalentLevel, EquipmentLevel, HeroesLevel, TimiLimitedEventIronCount,
           TimiLimitedEventBronzeCount, TimiLimitedEventSilverCount, TimiLimitedEventGoldCount, HighestUnlockedChapter,
           HighestUnlockedChapterHard, CurrentLeague, MaxLevel, FavoriteWeapon, FavoriteUtil, HeroesUnlocked,
           MostEnemiesKilledInRun, BiggestCoinRush, GuildPointsInCurrentEvent, GuildPointsCollected,
           RunsInCurrentGuildEvent, TotalRunsInGuildEvents, DungeonHighestLevelReached, DungeonMostKillsInCurrentLeague,
           LoginStreakCurrent, LoginStreakMaximum, Number1CountNormal, Number2CountNormal, Number3CountNormal,
           Number1CountHard, Number2CountHard, Number3CountHard, Number1CountEvent, Number2CountEvent,
           Number3CountEvent, HighestRankAchieved, AdventureProgress, CurrentArenaStage, HighestArenaStage,
           BossEventRank1ReachedCount, BossEventRank2ReachedCount, BossEventRank3ReachedCount, BossEventHighestScore,
           BossEventHighestLeague, EnemiesBountiesCompleted, BossesBountiesCompleted, HighestLeague, TotalEnemiesKilled,
           TotalCoinsLooted, MatchesWon, MatchesLost);
};

/// The indices of the banner's parts.
struct GuildBannerData {
    int Frame = 0;
    int FrameColor = 0;
    int BgPattern = 0;
    int BgColor = 0;
    int Icon = 0;
    RECORD(GuildBannerData, Frame, FrameColor, BgPattern, BgColor, Icon);
};

/// An item that a message grants.
struct MsgItemDto {
    int Id = 0;
    std::int64_t Amount = 0;
    int Level = 0;
    // The keys are spelt out with their capitals, as AdventureStatisticsData's are, so that they
    // do not depend on the naming of the document around them.
    RECORD(MsgItemDto, Renamed(Id, "Id"), Renamed(Amount, "Amount"), Renamed(Level, "Level"));
};

// InboxMessageData holds its sender by value, so a message without one shows as a UserInfo whose
// two members are both absent.
struct UserInfo {
    std::optional<std::string> UserId;
    std::optional<PlayerText> Name;
    RECORD(UserInfo, UserId, Name);
};

struct InboxMessageFilterData {
    InboxMessageFilterType Type = InboxMessageFilterType::AppVersion;
    // Text whatever the filter's type; InboxFilterValues turns it into a number, or into 1 or 0
    // for "true" or "false", and gives none for text that does not fit.
    std::optional<std::string> Value;
    // The member hides the enumeration of the same name inside this struct, so both the type and
    // its default need the namespace.
    brackwold::ComparisonType ComparisonType = brackwold::ComparisonType::Equal;
    RECORD(InboxMessageFilterData, Renamed(Type, "Type"), Renamed(Value, "Value"),
           Renamed(ComparisonType, "ComparisonType"));
};

struct InboxMessageData {
    brackwold::InboxType InboxType = brackwold::InboxType::Global;
    MessageType Type = MessageType::Message;
    /// What the message is about: a guild's name, a time, an operator's words, by type.
    std::optional<PlayerText> Content;
    // An int, so it can hold numbers that SystemMessageSubType does not list, such as the 0 it
    // starts with.
    int SubType = 0;
    std::int64_t Timestamp = 0;
    std::vector<std::optional<MsgItemDto>> Items;
    UserInfo Sender;
    std::optional<std::string> Message;
    std::optional<std::string> Headline;
    bool IsRead = false;
    bool IsClaimed = false;
    // Also an int, so a number that the enumeration lacks can still be held. Inside this struct
    // the name means this field, and the enumeration has to be written brackwold::CtaType.
    int CtaType = 0;
    std::optional<std::string> CtaData;
    std::int64_t ExpirationTimestamp = 0;
    std::optional<OrderedDictionary<std::string, std::string>> LocalizedMessages;
    std::optional<OrderedDictionary<std::string, std::string>> LocalizedHeadlines;
    // The list may be absent or empty, and an element may be null, so a loop over the filters has
    // to allow for all three.
    std::optional<std::vector<std::optional<InboxMessageFilterData>>> Filters;
    // Starts at -1, so a message built without an id differs from one whose id is 0.
    int IapId = -1;
    std::optional<std::string> WebOrderValue;
    RECORD(InboxMessageData, InboxType, Type, Content, SubType, Timestamp, Items, Sender, Message, Headline, IsRead,
           IsClaimed, CtaType, CtaData, ExpirationTimestamp, LocalizedMessages, LocalizedHeadlines, Filters, IapId,
           WebOrderValue);
};

struct InboxData {
    std::optional<OrderedDictionary<std::string, std::optional<InboxMessageData>>> Messages;
    // These lists stand beside the messages' own IsRead and IsClaimed. Deletion has a list but no
    // flag on the message, so DeletedMessages has to be consulted for it.
    std::optional<std::vector<std::string>> ReadMessages;
    std::optional<std::vector<std::string>> DeletedMessages;
    std::optional<std::vector<std::string>> ClaimedMessages;
    RECORD(InboxData, Messages, ReadMessages, DeletedMessages, ClaimedMessages);
};

struct GuildData {
    std::optional<PlayerText> Name;
    int Tag = 0;
    GuildRoleType Role = GuildRoleType::Member;
    GuildBannerData Banner;
    std::int64_t LastHelpRequestUtc = 0;
    std::string LastGuildMissionId;
    int GuildLeague = 0;
    int GuildProgress = 0;
    RECORD(GuildData, Name, Tag, Role, Banner, LastHelpRequestUtc, LastGuildMissionId, GuildLeague, GuildProgress);
};

// The same three values that GetLeaderboardRequest asks with, so a profile holds what is needed to
// ask for the player's group.
struct BossDungeonGroupData {
    std::optional<std::string> EventID;
    std::optional<std::string> GroupID;
    int League = 0;
    RECORD(BossDungeonGroupData, EventID, GroupID, League);
};

/// A player's social document, as a profile answer carries it.
struct SocialData {
    std::optional<PlayerText> Name;
    std::optional<std::string> Picture;
    // Independent of GuildData below: nothing in the record keeps the two in step, so the presence
    // of one does not prove the other.
    std::optional<std::string> GuildId;
    std::optional<brackwold::GuildData> GuildData;
    std::optional<StatsData> Stats;
    std::optional<BattlePassData> BattlePass;
    std::int64_t LastOnline = 0;
    // Filled where the owner reads its own document; ReadSocialDocument's withInbox decides, and
    // other players' view goes without it.
    std::optional<InboxData> Inbox;
    std::optional<BossDungeonGroupData> BossDungeonGroup;
    bool IsInitialized = true;
    RECORD(SocialData, Name, Picture, GuildId, GuildData, Stats, BattlePass, LastOnline, Inbox, BossDungeonGroup,
           IsInitialized);
};

// The name travels here as a plain string, while SocialData holds it as PlayerText; the same goes
// for UpdateNameRequest.
struct CreateUserRequest {
    std::optional<std::string> Name;
    std::optional<std::string> Picture;
    std::optional<StatsData> Stats;
    std::optional<BattlePassData> BattlePass;
    RECORD(CreateUserRequest, Name, Picture, Stats, BattlePass);
};

struct UpdateNameRequest {
    std::optional<std::string> Name;
    RECORD(UpdateNameRequest, Name);
};

struct UpdatePictureRequest {
    std::optional<std::string> Picture;
    RECORD(UpdatePictureRequest, Picture);
};

// The two parts are optional separately, so an absent one can be told from one that holds the
// default values.
struct UpdateStatsRequest {
    std::optional<StatsData> Stats;
    std::optional<BattlePassData> BattlePass;
    RECORD(UpdateStatsRequest, Stats, BattlePass);
};

/// Asks for another player's profile, by backend user id.
struct PlayerProfileRequest {
    std::optional<std::string> UserId;
    RECORD(PlayerProfileRequest, UserId);
};

struct PlayerProfileResponse {
    std::optional<std::string> UserId;
    std::optional<brackwold::SocialData> SocialData;
    RECORD(PlayerProfileResponse, UserId, SocialData);
};

/// Marks messages read, claims or deletes them. A claim's RequestId, made by the client for that one claim and sent
/// again with it when it is tried again, gets the first answer back; an older client sends none.
struct InteractMessageContentRequest {
    // All the ids share the one Type and the one ActionType below, so claiming both global and
    // personal messages takes two requests.
    std::optional<std::vector<std::string>> MessageIds;
    InboxType Type = InboxType::Global;
    InboxMessageActionType ActionType = InboxMessageActionType::Read;
    std::optional<std::string> RequestId;
    RECORD(InteractMessageContentRequest, MessageIds, Type, ActionType, RequestId);
};

struct InteractMessageContentResponse {
    // Both the list and an item in it may be null, while IapIds holds plain numbers.
    std::optional<std::vector<std::optional<MsgItemDto>>> CollectedItems;
    std::optional<std::vector<int>> IapIds;
    RECORD(InteractMessageContentResponse, CollectedItems, IapIds);
};

} // namespace brackwold
