#pragma once

#include "backend/backend_server.h"
#include "backend/social/shared_board_tops.h"
#include "base/json/json_fwd.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brackwold {

class IBackendStore;
class IClock;
class IStoreTransaction;

/// The players' public side: social documents, the monthly boards, reports and the inbox's claims, with the monthly
/// placement job. Every write to a player's social document first takes that document's row, so that one player's
/// calls, on any node, change it one after another: a claim cannot pay twice because two nodes read it at once.
class SocialService {
public:
    SocialService(const IClock& clock, IBackendStore& store, const ServerConfig& config);

    /// Serves the social, leaderboard, report and claim functions, and adds the placement job.
    void Install(BackendServer& server);

    /// When the placements were last settled, in ms; read from the store at most once a minute.
    std::int64_t LastAchievementUpdateTime();

    /// Settles what is due: a month's chapter boards once every zone has left it, and event boards whose event is over.
    void RunPlacements(std::int64_t now);

    /// Takes an account that is being purged off every board it is on, those that still change and the settled ones,
    /// whose rows show its name and picture, and drops the reports about it.
    static void ForgetAccount(IStoreTransaction& transaction, const std::string& environment,
                              const std::string& userId);

private:
    using Context = BackendServer::CallContext;

    std::string CreateUser(const Context& context);
    std::string UpdateName(const Context& context);
    std::string UpdatePicture(const Context& context);
    std::string UpdateStats(const Context& context);
    std::string GetUserProfile(const Context& context);
    std::string ClaimMessageContent(const Context& context);
    std::string PlayerReport(const Context& context);
    std::string UpdateLeaderboard(const Context& context);
    std::string RetrieveLeaderboard(const Context& context);
    std::string RetrieveTotalUserCount(const Context& context);

    /// Sets a profile field in the social document, in the guild's member entry and on the player's boards.
    std::string UpdateProfileField(const Context& context, const char* field, const std::string& value);
    /// The months up to `last` that have boards, or are `last`, and are not settled yet, oldest first.
    static std::vector<std::string> UnsettledSeasons(IStoreTransaction& transaction, const std::string& environment,
                                                     const std::string& last);
    void SettleSeason(IStoreTransaction& transaction, const std::string& environment, const std::string& season,
                      std::int64_t now);
    void SettleEventBoards(IStoreTransaction& transaction, const std::string& environment, std::int64_t now);
    void Award(IStoreTransaction& transaction, const std::string& environment, const std::string& board,
               const char* mode, int chapter, std::int64_t now);

    const IClock& _clock;
    IBackendStore& _store;
    const ServerConfig& _config;
    std::atomic<std::int64_t> _achievementTime = 0;
    std::atomic<std::int64_t> _achievementReadAt = -1;
    SharedBoardTops _boardTops;
};

} // namespace brackwold
