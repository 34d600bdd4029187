#include "game/devtools/containers/guild_cheat_container.h"

#include "base/random/i_random.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/i_guild_persistence.h"
#include "game/online/guilds/missions/i_guild_mission_model.h"

namespace brackwold {

GuildCheatContainer::GuildCheatContainer() {
    DeclareValue<std::string>("GuildMissionId", [this] { return _persistence.GuildEventId().Value(); }, {}, 1);
    DeclareAction("RegisterGuildMissionRun", [this] { RegisterGuildMissionRun(); }, 2);
}

void GuildCheatContainer::RegisterGuildMissionRun() {
    _transient.Clear();
    int kills[4];
    for (int& drawn : kills)
        drawn = _random.Next(10, 1000);
    RegisterGuildMissionRunRequest request{
        .GuildId = _guilds.CurrentGuild().Value().GuildId,
        .MissionId = _mission.Id().Value(),
        .Runs = std::vector<Runs>{{.RunId = 1, .Kills = kills[0]},
                                  {.RunId = 2, .Kills = kills[1]},
                                  {.RunId = kills[3], .Kills = kills[2]}},
    };
    _backend.RegisterGuildRun(std::move(request), _transient.Token()).Forget();
}

} // namespace brackwold
