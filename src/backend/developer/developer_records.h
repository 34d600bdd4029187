#pragma once

#include "backend/backend_server.h"

#include <string>

namespace brackwold {

class IBackendStore;

/// The developers' hand on the shared records that no game writes: a player's boss-event league and score, and his
/// guild-mission points. Their debug builds' menu calls it to see the panels in every state.
///
/// Clients write no documents, so these are functions of the service like any other, and the service decides what
/// they may do: each is refused with PermissionDenied outside the development environment and for an account without
/// the operators' right. The records are those of the boss event's and the guild missions' services, as they lay
/// them out; the tests play each action against their real functions.
class DeveloperRecords {
public:
    explicit DeveloperRecords(IBackendStore& store) : _store(store) {}

    void Install(BackendServer& server);

private:
    using Context = BackendServer::CallContext;

    std::string Serve(const BackendServer& server, const Context& context);
    /// Takes the caller out of the event's group, so that his next registration places him in the league.
    bool SetBossEventLeague(const Context& context, const std::string& eventId, int league);
    bool ClearBossEventScore(const Context& context, const std::string& eventId, const std::string& groupId);
    bool AddGuildMissionPoints(const Context& context, const std::string& guildId, const std::string& missionId,
                               int points);
    bool ClearGuildMissionContributions(const Context& context, const std::string& guildId,
                                        const std::string& missionId);

    IBackendStore& _store;
};

} // namespace brackwold
