#pragma once

#include "backend/backend_server.h"
#include "base/json/json.h"

#include <cstdint>
#include <string>

namespace brackwold {

class IBackendStore;
class IClock;
class IFileSystem;
class IStoreTransaction;

/// The boss event's side of the service: groups of one league per event, each player's best score in his group, the
/// group's board, and the schedule entry that follows the date.
///
/// A player joins the group of his event and league that has room, or a new one; a new group is filled with
/// stand-in players up to the size from which places promote and demote, so that a lone player's place still means
/// something. The group is written into his social document, which tells the client. The league is the client's own
/// word (the device keeps it), held within the leagues there are.
class BossEventService {
public:
    static constexpr int GroupSize = 30;
    static constexpr int MinParticipants = 10;
    static constexpr int MaxLeague = 16;

    BossEventService(const IClock& clock, IBackendStore& store, IFileSystem* bundles);

    void Install(BackendServer& server);

    /// Points each schedule entry that is empty or follows the rule at the bundle of the day.
    void RunSchedule(std::int64_t nowMs);

    /// Copies the name and pass of a player's social document into his entry of the group that the document names,
    /// as a score does, so that a new name shows on the group's board before the next run.
    static void RefreshMember(IStoreTransaction& transaction, const std::string& environment, const std::string& userId,
                              const Json& social);

private:
    using Context = BackendServer::CallContext;

    std::string RegisterParticipation(const Context& context);
    std::string RegisterPoints(const Context& context);
    std::string GetLeaderboard(const Context& context);

    const IClock& _clock;
    IBackendStore& _store;
    IFileSystem* _bundles;
};

} // namespace brackwold
