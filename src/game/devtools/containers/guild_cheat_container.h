#pragma once

#include "base/lifetime/disposer.h"
#include "game/devtools/cheat_container.h"

namespace brackwold {

class IBackendService;
class IGuildMissionModel;
class IGuildModel;
class IGuildPersistence;
class IRandom;

/// The guild mission's online side: three made-up runs registered for the player, as the mission's function counts
/// them.
class GuildCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KGuildsName = "Guilds";

    GuildCheatContainer();
    std::string CategoryName() const override { return KGuildsName; }

private:
    void RegisterGuildMissionRun();

    IGuildModel& _guilds = Inject();
    IGuildMissionModel& _mission = Inject();
    IGuildPersistence& _persistence = Inject();
    IBackendService& _backend = Inject();
    IRandom& _random = Inject();
    TransientDisposer _transient{Disposer()};
};

} // namespace brackwold
