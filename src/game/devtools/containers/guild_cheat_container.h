#pragma once

#include "base/lifetime/disposer.h"
#include "base/tasks/task.h"
#include "base/tasks/task_owner.h"
#include "game/devtools/cheat_container.h"

namespace brackwold {

class IBackendService;
class ICheatBackendService;
class IEmbeddedOperatorRights;
class IGuildMissionModel;
class IGuildModel;
class IGuildPersistence;
class IRandom;

/// The guild mission's online side: three made-up runs registered for the player, as the mission's function counts
/// them, and the player's contribution points added or taken back by hand. Those go through the service's developers'
/// function, which it grants only to an operator in the development environment.
class GuildCheatContainer final : public CheatContainer, public TaskOwner {
public:
    static constexpr const char* KGuildsName = "Guilds";

    GuildCheatContainer();
    std::string CategoryName() const override { return KGuildsName; }

private:
    void RegisterGuildMissionRun();
    Task<> AddGuildMissionContributions();
    Task<> ClearGuildMissionContributions();
    /// On the service that the game runs itself, the signed-in account takes the operators' right it needs.
    void ClaimDeveloperRight();

    IGuildModel& _guilds = Inject();
    IGuildMissionModel& _mission = Inject();
    IGuildPersistence& _persistence = Inject();
    IBackendService& _backend = Inject();
    ICheatBackendService& _developer = Inject();
    IEmbeddedOperatorRights* _embedded = InjectOptional();
    IRandom& _random = Inject();
    TransientDisposer _transient{Disposer()};
};

} // namespace brackwold
