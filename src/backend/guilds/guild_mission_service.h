#pragma once

#include "backend/backend_server.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brackwold {

class IBackendStore;
class IClock;
class IStoreTransaction;
struct CollectGuildMissionRewardsRequest;
struct CollectGuildMissionRewardsResponse;

/// The guild missions: members register their runs, which add to the guild's progress document of the mission; once
/// a mission is over, the job settles it (a guild that reached its league's last tier rises a league and names the
/// mission in `guildPromoted`), and each member who took part collects it once. Missions follow the dates of the
/// settings' rule alone; every call checks that the caller is a member of the guild.
class GuildMissionService {
public:
    GuildMissionService(const IClock& clock, IBackendStore& store, const ServerConfig& config);

    /// Serves the two mission functions and adds the job that settles ended missions.
    void Install(BackendServer& server);

    /// Settles every mission that has ended by then.
    void SettleEndedMissions(std::int64_t nowMs);

    /// A mission's window, in ms since 1970; none for an id that the rule has no period for.
    struct Window {
        std::int64_t StartMs = 0;
        std::int64_t EndMs = 0;
    };
    std::optional<Window> MissionWindow(const std::string& missionId) const;

private:
    using Context = BackendServer::CallContext;

    std::string RegisterRun(const Context& context);
    std::string CollectRewards(const Context& context);
    /// One try of a collection's transaction: the refusal, or none with the answer. A mission that the clock does not
    /// have over yet pays only once settled.
    BackendResponseCodes CollectOnce(IStoreTransaction& transaction, const Context& context,
                                     const CollectGuildMissionRewardsRequest& request, bool isOverByClock,
                                     CollectGuildMissionRewardsResponse& answer);
    void Settle(IStoreTransaction& transaction, const std::string& environment, const std::string& guildId,
                const std::string& missionId);

    const IClock& _clock;
    IBackendStore& _store;
    const ServerConfig& _config;
};

} // namespace brackwold
