#pragma once

#include "backend/backend_server.h"
#include "backend/guilds/chat_rate_limiter.h"
#include "base/json/json_fwd.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace brackwold {

class IBackendStore;
class IClock;
class IEntropy;
class IStoreTransaction;
struct GuildBannerData;
struct GuildInfo;

/// Guilds: their documents, chat and membership. Every function checks that the caller is a member where it acts on a
/// guild, and the caller's rank for what it changes; names, pictures and gifts come from the service's own documents
/// and settings, never from the request. A function writes the guild's document, its chat and the members' social
/// documents in one transaction, taking the guild's row first, so that one guild's calls change it one after another
/// on any node.
class GuildService {
public:
    GuildService(const IClock& clock, IEntropy& entropy, IBackendStore& store, const ServerConfig& config);
    ~GuildService();

    /// Serves the guild functions and adds the chat trim job.
    void Install(BackendServer& server);

    /// Whether the guild stands: one that its last member left is gone, even before its document is.
    static bool Exists(IStoreTransaction& transaction, const std::string& environment, const std::string& guildId);

    /// Whether the account is a member of the guild; what the guild's documents may be read by.
    static bool IsMember(IStoreTransaction& transaction, const std::string& environment, const std::string& guildId,
                         const std::string& userId);

    /// Copies a player's public face (name, picture, chapters, pass, last time online) from the social document into
    /// the member entry of the player's guild, which also ranks the guild.
    static void RefreshMember(IStoreTransaction& transaction, const std::string& environment, const std::string& userId,
                              const Json& social);

    /// A guild's document, read into its record; none when there is no such guild.
    static std::optional<GuildInfo> ReadGuildDocument(IStoreTransaction& transaction, const std::string& environment,
                                                      const std::string& guildId);

    /// Writes a guild's document with the rank and label that the ranking and the search read.
    static void WriteGuildDocument(IStoreTransaction& transaction, const std::string& environment,
                                   const std::string& guildId, const GuildInfo& guild);

    /// Takes an account that is being purged out of its guild, as if it had left: its place, its name in the member
    /// list and a leadership that it held do not outlive it. In every guild that it was in or asked to join, the lines
    /// that tell what happened stay under no one's name and its own lines go, as does its name on their bans and
    /// missions; the messages that it sent to others' inboxes stay theirs, naming no one. Before its social document
    /// goes.
    void ForgetAccount(IStoreTransaction& transaction, const std::string& environment, const std::string& userId,
                       std::int64_t now);

    /// Keeps the newest lines of each chat and removes guilds that nobody is in.
    void TrimChats();

private:
    using Context = BackendServer::CallContext;

    std::string CreateGuild(const Context& context);
    std::string ChangeGuildInfo(const Context& context);
    std::string SearchGuilds(const Context& context);
    std::string JoinGuild(const Context& context);
    std::string LeaveGuild(const Context& context);
    std::string GetGuild(const Context& context);
    std::string ManageUser(const Context& context);
    std::string SendChatMessage(const Context& context);
    std::string Leaderboards(const Context& context);
    std::string TakeOverGuild(const Context& context);

    void ForgetInGuild(IStoreTransaction& transaction, const std::string& environment, const std::string& guildId,
                       const std::string& userId);
    bool IsValidBanner(const GuildBannerData& banner) const;
    std::string NewId();
    std::int64_t Now() const;
    /// Throws ResourceExhausted beyond the chat's rate.
    void CountChatLine(const std::string& userId);

    const IClock& _clock;
    IEntropy& _entropy;
    IBackendStore& _store;
    const ServerConfig& _config;
    std::mutex _mutex;
    ChatRateLimiter _chatLines;
    std::unique_ptr<class GuildMissionService> _missions;
};

} // namespace brackwold
