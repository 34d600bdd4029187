/*
 * Gives the shape of the calls about two separate rankings, the monthly chapter boards and the
 * boss event's groups. A chapter board is picked by DateSeason, Chapter and GameMode, which both
 * its count and its rows are asked with. For the boss event, registering sends an EventID and a
 * League and is answered with a GroupID, and the calls for points and for the group's board carry
 * all three. Texts and lists are optional, so an absent one stays distinct from an empty one.
 */
#pragma once

#include "backend/protocol/social_messages.h"
#include "base/text/player_text.h"

// The requests and answers of the chapter leaderboards and the boss event's groups.
namespace brackwold {

/// GameMode is the game's mode, as its number.
struct LeaderboardDTO {
    int GameMode = 0;
    int Chapter = 0;
    std::int64_t Highscore = 0;
    RECORD(LeaderboardDTO, GameMode, Chapter, Highscore);
};

/// DateSeason is the local calendar month, "yyyyMM".
struct UpdateLeaderboardRequest {
    // Both the list and an entry in it may be null, so test each before use. One request can cover
    // several chapters and modes, but all of them for the one DateSeason.
    std::optional<std::vector<std::optional<LeaderboardDTO>>> Entries;
    // As the month is the local one, two players can name different seasons at the same instant:
    // "203101" where it is still 31 January, "203102" where 1 February has begun.
    std::optional<std::string> DateSeason;
    std::optional<std::string> Name;
    std::optional<std::string> Picture;
    std::optional<BattlePassData> BattlePass;
    RECORD(UpdateLeaderboardRequest, Entries, DateSeason, Name, Picture, BattlePass);
};

struct RetrieveLeaderboardTotalUserCountRequest {
    std::optional<std::string> DateSeason;
    int Chapter = 0;
    int GameMode = 0;
    RECORD(RetrieveLeaderboardTotalUserCountRequest, DateSeason, Chapter, GameMode);
};

struct RetrieveLeaderboardTotalUserCountResponse {
    int TotalUserCount = 0;
    RECORD(RetrieveLeaderboardTotalUserCountResponse, TotalUserCount);
};

struct RetrieveLeaderboardRequest {
    std::optional<std::string> DateSeason;
    int Chapter = 0;
    int GameMode = 0;
    bool ShowRealPosition = false;
    int MaxEntries = 0;
    RECORD(RetrieveLeaderboardRequest, DateSeason, Chapter, GameMode, ShowRealPosition, MaxEntries);
};

/// Its keys are lower-case on the wire.
struct ChapterLeaderboardDTO {
    int Position = 0;
    /// The entry's backend user id.
    std::optional<std::string> Key;
    std::int64_t Highscore = 0;
    std::optional<PlayerText> Name;
    bool IsOwner = false;
    std::optional<std::string> Picture;
    std::optional<brackwold::BattlePassData> BattlePass;
    // The quoted text, not the member's name, is the key on the wire: IsOwner could be renamed in
    // C++ freely, but changing "isOwner" breaks the other side.
    RECORD(ChapterLeaderboardDTO, Renamed(Position, "position"), Renamed(Key, "key"), Renamed(Highscore, "highscore"),
           Renamed(Name, "name"), Renamed(IsOwner, "isOwner"), Renamed(Picture, "picture"),
           Renamed(BattlePass, "battlePass"));
};

struct RetrieveLeaderboardResponse {
    std::optional<std::vector<std::optional<ChapterLeaderboardDTO>>> Entries;
    RECORD(RetrieveLeaderboardResponse, Entries);
};

struct RegisterParticipationRequest {
    std::optional<std::string> EventID;
    int League = 0;
    std::optional<std::string> Name;
    std::optional<std::string> Picture;
    std::optional<BattlePassData> BattlePass;
    RECORD(RegisterParticipationRequest, EventID, League, Name, Picture, BattlePass);
};

struct RegisterBossEventParticipationResponse {
    std::optional<std::string> GroupID;
    RECORD(RegisterBossEventParticipationResponse, GroupID);
};

/// Picture is the id of the best run's hero, in decimal.
struct RegisterPointsRequest {
    std::optional<std::string> EventID;
    std::optional<std::string> GroupID;
    int League = 0;
    int RunId = 0;
    // 64 bits, as the high scores are: an int would overflow past 2,147,483,647.
    std::int64_t Points = 0;
    std::optional<std::string> Name;
    std::optional<std::string> Picture;
    std::optional<BattlePassData> BattlePass;
    RECORD(RegisterPointsRequest, EventID, GroupID, League, RunId, Points, Name, Picture, BattlePass);
};

struct GetLeaderboardRequest {
    std::optional<std::string> EventID;
    std::optional<std::string> GroupID;
    int League = 0;
    RECORD(GetLeaderboardRequest, EventID, GroupID, League);
};

// Unlike ChapterLeaderboardDTO it carries neither a position nor an owner flag, so a reader has to
// work out the rank from the entries and find its own by UID.
struct LeaderboardEntry {
    std::int64_t Highscore = 0;
    std::int64_t HighscoreAchievedTimestamp = 0;
    std::optional<std::string> UID;
    std::optional<PlayerText> Name;
    std::optional<std::string> Picture;
    std::optional<brackwold::BattlePassData> BattlePass;
    RECORD(LeaderboardEntry, Highscore, HighscoreAchievedTimestamp, UID, Name, Picture, BattlePass);
};

struct GetBossEventLeaderboardResponse {
    // The list may be absent, but its entries cannot be null, unlike those of
    // RetrieveLeaderboardResponse.
    std::optional<std::vector<LeaderboardEntry>> Entries;
    RECORD(GetBossEventLeaderboardResponse, Entries);
};

} // namespace brackwold
