#pragma once

#include "base/lifetime/cancellation.h"
#include "base/reactive/reactive_property.h"
#include "base/tasks/task.h"
#include "game/online/backend/backend_result.h"
#include "game/online/guilds/guild_types.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brackwold {

struct TransactionData;

/// The guild that the player is in, as its id and its latest document. The document is absent until the first
/// snapshot, and for a guild that no longer exists.
struct CurrentGuildValue {
    std::string GuildId;
    std::shared_ptr<const GuildInfo> GuildInfo;

    bool operator==(const CurrentGuildValue&) const = default;
};

/// Whether the player is in a guild and what that guild looks like, from the social and the guild document; and the
/// way in which the guild screens call the guild functions. Membership changes only with the documents, never with an
/// answer. The backend decides every right; the screens ask CanPerformAction only to choose what they offer.
class IGuildModel {
public:
    static constexpr int MaxMembers = 20;
    static constexpr int MaxGiftRequestHelpAmount = 5;

    virtual ~IGuildModel() = default;

    virtual const ReactiveProperty<GuildMembershipState>& State() const = 0;
    /// Guild ids whose details someone asked to show. Nothing is replayed.
    virtual Observable<std::string> OnShowGuildInfo() const = 0;
    virtual const ReactiveProperty<std::optional<SearchGuildResponse>>& LastSearchResult() const = 0;
    virtual const ReactiveProperty<CurrentGuildValue>& CurrentGuild() const = 0;
    virtual const ReactiveProperty<bool>& IsSearchInProgress() const = 0;
    /// From the normal mode's current chapter.
    virtual const ReactiveProperty<bool>& IsUnlocked() const = 0;

    /// Create, change info, join and leave answer a second call while one runs with UnhandledException at once.
    virtual Task<BackendResult<>> CreateGuild(CreateGuildRequest request) = 0;
    virtual Task<BackendResult<JoinGuildResponse>> JoinGuild(std::string guildId, std::string message,
                                                             CancellationToken token) = 0;
    virtual void ShowGuildInfo(std::string guildId) = 0;
    /// A text makes it a name search; an empty one repeats the last search. Returns at once.
    virtual void SearchGuild(std::string searchText) = 0;
    virtual Task<BackendResult<LeaveGuildResponse>> LeaveGuild(bool isConfirmation) = 0;
    /// The id is that of the join request's chat line.
    virtual Task<BackendResult<>> AcceptUserToGuild(std::string documentId, CancellationToken token) = 0;
    virtual Task<BackendResult<>> DeclineUserFromGuild(std::string documentId, CancellationToken token) = 0;
    virtual Task<BackendResult<>> KickUser(std::string userId, CancellationToken token) = 0;
    virtual Task<BackendResult<>> PromoteUser(std::string userId, CancellationToken token) = 0;
    virtual Task<BackendResult<>> DemoteUser(std::string userId, CancellationToken token) = 0;
    virtual Task<BackendResult<>> SendGuildMessage(std::string message, GuildChatMessageType type,
                                                   CancellationToken token) = 0;
    virtual std::optional<GuildMemberInfo> TryGetGuildMemberInfo(const std::string& userId) const = 0;
    virtual Task<BackendResult<>> ChangeGuildInfo(ChangeGuildInfoRequest request) = 0;
    virtual bool IsUserBattlePassOwner(const std::string& userId) const = 0;
    /// The ranking by total progression, with dense ranks; empty when it could not be read.
    virtual Task<std::vector<GuildLeaderboardDTO>> LeaderboardDtos(CancellationToken token) = 0;
    /// Posts a donation or a pass-gift claim for that chat line, and grants the transaction once the backend took it.
    virtual Task<bool> TryToClaim(std::string messageId, GuildChatMessageType type, TransactionData transaction) = 0;
    /// Whether the leader has been away long enough, and no active member outranks the player.
    virtual bool CanBecomeLeader() const = 0;
    virtual Task<BackendResult<>> TakeOverGuild(CancellationToken token) = 0;
    virtual void UpdateSearchParameters(std::string languageCode, GuildStatusType guildStatus,
                                        SearchGuildActivityType activity, int minPoints) = 0;
};

} // namespace brackwold
