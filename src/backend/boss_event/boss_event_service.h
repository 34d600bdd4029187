#pragma once

#include "backend/backend_server.h"
#include "base/json/json.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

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
/// word (the device keeps it), held within the leagues there are and one step of the last one given.
///
/// Only an event that the schedule in force runs takes registrations and scores: the bundle that the environment's
/// live entries name, read from this service's own bundles. So a made-up event id makes no group, and a league moves
/// one step an event, not one step a call.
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

    /// Takes the player out of the event: his entry in its group and the record of which group that is.
    static void LeaveEvent(IStoreTransaction& transaction, const std::string& environment, const std::string& eventId,
                           const std::string& userId);

    /// Takes an account that is being purged out of every event it took part in, and forgets its league.
    static void ForgetAccount(IStoreTransaction& transaction, const std::string& environment,
                              const std::string& userId);

private:
    using Context = BackendServer::CallContext;

    /// An event of a schedule bundle, in ticks of 100 ns since 0001-01-01 UTC: it runs from its start until its end.
    struct Window {
        std::int64_t StartTicks = 0;
        std::int64_t EndTicks = 0;
    };
    using Windows = std::map<std::string, Window, std::less<>>;

    /// Whether the schedule in force in the environment runs the event at the time, or ran it until `graceMs` before.
    bool IsRunning(const std::string& environment, std::string_view eventId, std::int64_t nowMs,
                   std::int64_t graceMs = 0);
    /// The events of a bundle that a live entry names, read once for each bundle and hash; none when the store does not
    /// hold it as the entry describes it.
    std::shared_ptr<const Windows> EventsOf(const std::string& uri, const std::string& hash);

    std::string RegisterParticipation(const Context& context);
    std::string RegisterPoints(const Context& context);
    std::string GetLeaderboard(const Context& context);

    const IClock& _clock;
    IBackendStore& _store;
    IFileSystem* _bundles;
    std::mutex _bundlesMutex;
    std::map<std::string, std::shared_ptr<const Windows>, std::less<>> _bundleEvents;
};

} // namespace brackwold
