#include "game/online/guilds/missions/guild_missions_installer.h"

#include "base/inject/container.h"
#include "engine/assets/config.h"
#include "game/online/guilds/missions/guild_event_points_drop_model.h"
#include "game/online/guilds/missions/guild_mission_model.h"
#include "game/online/guilds/missions/guild_mission_schedule_source.h"

namespace brackwold {

void InstallGuildMissionsConfig(Container& container) {
    BindConfig<GuildMissionsConfig>(container, "online/guild_missions");
    BindConfig<GuildMissionScheduleConfig>(container, "online/guild_mission_schedule");
    container
        .BindInterfacesAsSingleTo<GuildMissionScheduleSource, IOverrideableConfigBase<GuildMissionScheduleConfig>>();
}

void InstallGuildMissions(Container& container) {
    container.BindInterfacesAsSingleTo<GuildMissionModel, IGuildMissionModel, IGamemodeEventState, IEventState>();
}

void InstallGuildMissionRun(Container& container) {
    container.BindInterfacesAsSingleTo<GuildEventPointsDropModel>();
}

} // namespace brackwold
