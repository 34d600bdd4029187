/*
 * Wires the guild functions and an hourly chat trim into the server, and holds the small checks
 * and helpers that those functions build on. Install has to run before any guild call can be
 * answered; it also lets the mission service add its own. The static methods work inside a
 * transaction that the caller has already opened and keep no state here, while ids, banner limits
 * and the chat rate draw on the clock, entropy and settings given at construction. Guild documents
 * pass through the GuildParts helpers, so each write here renews the rank and the label as well.
 */
#include "backend/guilds/guild_service.h"

#include "backend/claim_answers.h"
#include "backend/guilds/guild_mission_service.h"
#include "backend/guilds/guild_rules.h"
#include "backend/guilds/guild_service_parts.h"
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/guild_documents.h"
#include "backend/protocol/guild_messages.h"
#include "backend/social/social_documents.h"
#include "backend/store/i_backend_store.h"
#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"
#include "base/time/i_clock.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {

using namespace SocialDocuments;
using namespace GuildParts;

// The clock, entropy, store and settings are held by reference and must outlive the service. The
// chat limiter counts over a window of 60,000 ms.
GuildService::GuildService(const IClock& clock, IEntropy& entropy, IBackendStore& store, const ServerConfig& config)
    : _clock(clock),
      _entropy(entropy),
      _store(store),
      _config(config),
      _chatLines(config.Guilds.ChatLinesPerMinute, 60'000),
      _missions(std::make_unique<GuildMissionService>(clock, store, config)) {}

// Defined here, where GuildMissionService is a complete type; the header only declares it, and
// unique_ptr could not delete it there.
GuildService::~GuildService() = default;

std::optional<GuildInfo> GuildService::ReadGuildDocument(IStoreTransaction& transaction, const std::string& environment,
                                                         const std::string& guildId) {
    return ReadGuild(transaction, environment, guildId);
}

void GuildService::WriteGuildDocument(IStoreTransaction& transaction, const std::string& environment,
                                      const std::string& guildId, const GuildInfo& guild) {
    WriteGuild(transaction, environment, guildId, guild);
}

void GuildService::Install(BackendServer& server) {
    const auto add = [&](const char* name, std::string (GuildService::*function)(const Context&)) {
        // Both this and the method pointer are captured by value, as add's parameters are gone
        // once it returns. The service must therefore outlive the server's use of these functions.
        server.AddFunction(name, [this, function](const Context& context) { return (this->*function)(context); });
    };
    add(BackendFunctions::CreateGuildFunc, &GuildService::CreateGuild);
    add(BackendFunctions::ChangeGuildInfoFunc, &GuildService::ChangeGuildInfo);
    add(BackendFunctions::SearchGuildFunc, &GuildService::SearchGuilds);
    add(BackendFunctions::JoinGuildFunc, &GuildService::JoinGuild);
    add(BackendFunctions::LeaveGuildFunc, &GuildService::LeaveGuild);
    add(BackendFunctions::GetGuildFunc, &GuildService::GetGuild);
    add(BackendFunctions::ManageUserFunc, &GuildService::ManageUser);
    add(BackendFunctions::SendMessageFunc, &GuildService::SendChatMessage);
    add(BackendFunctions::GetGuildLeaderboardsFunc, &GuildService::Leaderboards);
    add(BackendFunctions::TakeOverGuildFunc, &GuildService::TakeOverGuild);
    _missions->Install(server);
    server.AddJob([this](std::int64_t now) {
        // One node takes each run; the others find it done.
        bool isTaken = false;
        _store.Write([&](IStoreTransaction& transaction) {
            isTaken = transaction.TakeJobRun("guild-chat-trim", now, TrimPeriodMs);
        });
        // The trim runs after the transaction that claimed the run has ended, not inside it.
        if (isTaken)
            TrimChats();
    });
}

std::int64_t GuildService::Now() const {
    return _clock.UtcNow().ToUnixTimeMilliseconds();
}

std::string GuildService::NewId() {
    // Ids rise with the time, so that equal timestamps still sort in the order the lines were made.
    return fmt::format("{:012x}{}", Now(), ToHex(_entropy.NextBytes(6)));
}

bool GuildService::IsValidBanner(const GuildBannerData& banner) const {
    const GuildSettings& limits = _config.Guilds;
    // Indexes count from zero: with a count of 5, 0 to 4 pass, and a count of 0 refuses every
    // index.
    const auto inside = [](int index, int count) { return index >= 0 && index < count; };
    return inside(banner.Frame, limits.BannerFrames) && inside(banner.FrameColor, limits.BannerFrameColors) &&
           inside(banner.BgPattern, limits.BannerPatterns) && inside(banner.BgColor, limits.BannerPatternColors) &&
           inside(banner.Icon, limits.BannerIcons);
}

void GuildService::CountChatLine(const std::string& userId) {
    const std::int64_t now = Now();
    // One lock covers the count and the wait, so that the wait reported belongs to the refusal
    // just made.
    const std::lock_guard lock(_mutex);
    if (!_chatLines.TryCount(userId, now))
        throw FunctionsError::Limited(_chatLines.Wait(userId, now));
}

bool GuildService::Exists(IStoreTransaction& transaction, const std::string& environment, const std::string& guildId) {
    const std::optional<GuildInfo> guild = ReadGuild(transaction, environment, guildId);
    return guild && guild->Members.Count() > 0;
}

bool GuildService::IsMember(IStoreTransaction& transaction, const std::string& environment, const std::string& guildId,
                            const std::string& userId) {
    return CallersGuild(transaction, environment, guildId, userId).has_value();
}

void GuildService::RefreshMember(IStoreTransaction& transaction, const std::string& environment,
                                 const std::string& userId, const Json& social) {
    const std::string guildId = social.value("guildId", "");
    if (guildId.empty())
        return;
    // The social document's guildId alone is not enough: the guild must exist and list the player,
    // so that the lookup below finds an existing entry.
    std::optional<GuildInfo> guild = CallersGuild(transaction, environment, guildId, userId);
    if (!guild)
        return;
    // All but the rank and the day of joining are the player's own.
    GuildMemberInfo& member = guild->Members[userId];
    const GuildMemberInfo fresh = MemberEntry(social, member.GuildRole, member.JoinDate);
    // Compared in stored form, so an unchanged face costs no write of the guild's document.
    if (ToJson(fresh, StoredGuild) == ToJson(member, StoredGuild))
        return;
    // member refers into guild, so this changes the record written next. Going from chapter 40 to
    // 41 raises the guild's rank by one.
    member = fresh;
    WriteGuild(transaction, environment, guildId, *guild);
}

} // namespace brackwold
