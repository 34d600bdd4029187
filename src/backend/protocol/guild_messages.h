#pragma once

#include "backend/protocol/social_messages.h"
#include "base/text/player_text.h"

#include <optional>
#include <stdexcept>

// The requests and answers of the guild functions, members in the order in which they travel.
namespace brackwold {

NAMED_ENUM(GuildStatusType, Any = -1, Open, ApprovalRequired, InviteOnly);
NAMED_ENUM(GuildActivityType, Casual, Engaged);
NAMED_ENUM(SearchGuildActivityType, Any = -1, Casual, Engaged);
NAMED_ENUM(GuildJoinStatusType, Joined, WaitingForApproval);
NAMED_ENUM(LeaveGuildStatusType, LeftGuild, LastMemberConfirmNeeded, LeftGuildAndDeleted);
NAMED_ENUM(GuildUserManageRequestType, Accept, Decline, Kick, Ban, Promote, Demote);
NAMED_ENUM(GuildChatMessageType, System = 0, Text = 10, GiftRequest = 20, InteractedWithDonation = 21,
           BattlePassOwnership = 30, BattlePassClaimedGift = 31, ShareRun = 40, NewAreaUnlocked = 41,
           NewHardAreaUnlocked = 42, GuildMissionComplete = 43, GuildOfferBought = 44);
NAMED_ENUM(GuildLeaderboardType, Progression);

struct CreateGuildRequest {
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    std::optional<std::string> Language;
    brackwold::GuildStatusType GuildStatusType = brackwold::GuildStatusType::Open;
    brackwold::GuildActivityType GuildActivityType = brackwold::GuildActivityType::Casual;
    /// The chapter that a joiner must have reached.
    int RequiredChapter = 0;
    std::optional<std::string> UserName;
    std::optional<std::string> UserPicture;
    GuildBannerData Banner;
    RECORD(CreateGuildRequest, Name, Description, Language, GuildStatusType, GuildActivityType, RequiredChapter,
           UserName, UserPicture, Banner);
};

struct ChangeGuildInfoRequest {
    std::optional<std::string> GuildId;
    std::optional<std::string> UserName;
    std::optional<std::string> Description;
    std::optional<std::string> Language;
    brackwold::GuildStatusType GuildStatusType = brackwold::GuildStatusType::Open;
    brackwold::GuildActivityType GuildActivityType = brackwold::GuildActivityType::Casual;
    int RequiredChapter = 0;
    GuildBannerData Banner;
    RECORD(ChangeGuildInfoRequest, GuildId, UserName, Description, Language, GuildStatusType, GuildActivityType,
           RequiredChapter, Banner);
};

/// -1 and "-1" stand for any status, activity or language.
struct GuildSearchRequest {
    std::optional<std::string> Name;
    std::optional<std::string> Language;
    int GuildStatus = -1;
    int Activity = -1;
    int MinPoints = 0;
    RECORD(GuildSearchRequest, Name, Language, GuildStatus, Activity, MinPoints);
};

struct SearchResponse {
    std::optional<std::string> GuildId;
    int Members = 0;
    std::optional<PlayerText> Name;
    int Tag = 0;
    std::optional<std::string> Language;
    std::optional<PlayerText> Description;
    brackwold::GuildStatusType GuildStatusType = brackwold::GuildStatusType::Open;
    brackwold::GuildActivityType GuildActivityType = brackwold::GuildActivityType::Casual;
    int RequiredChapter = 0;
    int TotalChapters = 0;
    GuildBannerData Banner;
    int GuildLeague = 0;
    RECORD(SearchResponse, GuildId, Members, Name, Tag, Language, Description, GuildStatusType, GuildActivityType,
           RequiredChapter, TotalChapters, Banner, GuildLeague);
};

/// The key is lower-case on the wire.
struct SearchGuildResponse {
    std::optional<std::vector<SearchResponse>> Result;
    RECORD(SearchGuildResponse, Renamed(Result, "result"));
};

/// Also what GetGuild sends, with only the id set.
struct JoinGuildRequest {
    std::optional<std::string> GuildId;
    std::optional<std::string> Message;
    std::optional<std::string> UserName;
    std::optional<std::string> UserPicture;
    RECORD(JoinGuildRequest, GuildId, Message, UserName, UserPicture);
};

struct JoinGuildResponse {
    brackwold::GuildJoinStatusType GuildJoinStatusType = brackwold::GuildJoinStatusType::Joined;
    RECORD(JoinGuildResponse, GuildJoinStatusType);
};

/// IsConfirmation is set when the last member confirms that leaving deletes the guild.
struct LeaveGuildDTO {
    std::optional<std::string> GuildId;
    bool IsConfirmation = false;
    RECORD(LeaveGuildDTO, GuildId, IsConfirmation);
};

struct LeaveGuildResponse {
    brackwold::LeaveGuildStatusType LeaveGuildStatusType = brackwold::LeaveGuildStatusType::LeftGuild;
    RECORD(LeaveGuildResponse, LeaveGuildStatusType);
};

struct GuildMember {
    std::optional<PlayerText> Name;
    std::optional<std::string> UserId;
    bool IsCurrentUser = false;
    GuildRoleType GuildRole = GuildRoleType::Member;
    std::optional<std::string> Picture;
    std::int64_t LastOnline = 0;
    int HighestUnlockedChapter = 0;
    int HighestUnlockedChapterHard = 0;
    BattlePassData BattlePassData;
    RECORD(GuildMember, Name, UserId, IsCurrentUser, GuildRole, Picture, LastOnline, HighestUnlockedChapter,
           HighestUnlockedChapterHard, BattlePassData);
};

/// The banner of a guild's answer. A JSON null in its place makes the answer unreadable, as it is for every member of a
/// value record there; a banner left out is the default one. Every other record reads a null banner as the default.
struct GuildInfoBanner : GuildBannerData {
    GuildInfoBanner(GuildBannerData banner = {}) : GuildBannerData(banner) {}

    static GuildInfoBanner FromStored(const std::optional<GuildBannerData>& stored) {
        if (!stored)
            throw std::invalid_argument("a guild's banner cannot be null");
        return *stored;
    }
    std::optional<GuildBannerData> ToStored() const { return static_cast<const GuildBannerData&>(*this); }
};

struct GuildInfoResponse {
    std::optional<std::string> GuildId;
    int Tag = 0;
    std::optional<PlayerText> Name;
    std::optional<PlayerText> Description;
    std::optional<std::string> Language;
    brackwold::GuildStatusType GuildStatusType = brackwold::GuildStatusType::Open;
    brackwold::GuildActivityType GuildActivityType = brackwold::GuildActivityType::Casual;
    int RequiredChapter = 0;
    std::optional<std::vector<GuildMember>> Members;
    std::int64_t LastActivity = 0;
    GuildInfoBanner Banner;
    int GuildLeague = 0;
    /// The caller's request to join the guild waits for an answer: it has been neither accepted nor declined, and the
    /// guild still stands. It is how a player learns that a request was declined or has lapsed.
    bool JoinRequestPending = false;
    RECORD(GuildInfoResponse, GuildId, Tag, Name, Description, Language, GuildStatusType, GuildActivityType,
           RequiredChapter, Members, LastActivity, Banner, GuildLeague, JoinRequestPending);
};

/// UserId names the member acted on, DocumentID the join request answered; the other is null.
struct GuildUserManagementRequest {
    std::optional<std::string> GuildId;
    std::optional<std::string> UserId;
    std::optional<std::string> DocumentID;
    brackwold::GuildUserManageRequestType GuildUserManageRequestType = brackwold::GuildUserManageRequestType::Accept;
    RECORD(GuildUserManagementRequest, GuildId, UserId, DocumentID, GuildUserManageRequestType);
};

/// The sending feature composes Message for its type.
struct SendGuildMessageRequest {
    std::optional<std::string> GuildId;
    std::optional<std::string> Message;
    GuildChatMessageType MessageType = GuildChatMessageType::Text;
    /// Of a claim of a gift (InteractedWithDonation, BattlePassClaimedGift): the client's id of it, under which the
    /// service keeps its answer, so that a claim sent again is answered as the first time and pays nothing twice.
    std::optional<std::string> RequestId;
    RECORD(SendGuildMessageRequest, GuildId, Message, MessageType, RequestId);
};

struct GuildsLeaderboardRequest {
    brackwold::GuildLeaderboardType GuildLeaderboardType = brackwold::GuildLeaderboardType::Progression;
    RECORD(GuildsLeaderboardRequest, GuildLeaderboardType);
};

struct GuildLeaderboardEntry {
    std::optional<std::string> GuildId;
    std::optional<PlayerText> Name;
    int Tag = 0;
    GuildBannerData Banner;
    int TotalGuildProgression = 0;
    int GuildLeague = 0;
    RECORD(GuildLeaderboardEntry, GuildId, Name, Tag, Banner, TotalGuildProgression, GuildLeague);
};

struct GuildLeaderboardResponse {
    std::optional<std::vector<GuildLeaderboardEntry>> Entries;
    RECORD(GuildLeaderboardResponse, Entries);
};

struct Runs {
    int RunId = 0;
    int Kills = 0;
    RECORD(Runs, RunId, Kills);
};

struct RegisterGuildMissionRunRequest {
    std::optional<std::string> GuildId;
    std::optional<std::string> MissionId;
    std::optional<std::vector<brackwold::Runs>> Runs;
    RECORD(RegisterGuildMissionRunRequest, GuildId, MissionId, Runs);
};

struct RegisterGuildMissionRunResponse {
    std::optional<std::string> MissionId;
    std::optional<std::vector<int>> Runs;
    RECORD(RegisterGuildMissionRunResponse, MissionId, Runs);
};

/// RequestId as for a message's claim: the client's id of one collection, which a collection sent again repeats.
struct CollectGuildMissionRewardsRequest {
    std::optional<std::string> GuildId;
    std::optional<std::string> MissionId;
    std::optional<std::string> RequestId;
    RECORD(CollectGuildMissionRewardsRequest, GuildId, MissionId, RequestId);
};

struct CollectGuildMissionRewardsResponse {
    int GuildLeague = 0;
    int TotalPoints = 0;
    bool WasRankedUp = false;
    bool ParticipatedInEvent = false;
    RECORD(CollectGuildMissionRewardsResponse, GuildLeague, TotalPoints, WasRankedUp, ParticipatedInEvent);
};

struct TakeOverGuildRequest {
    std::optional<std::string> GuildId;
    RECORD(TakeOverGuildRequest, GuildId);
};

} // namespace brackwold
