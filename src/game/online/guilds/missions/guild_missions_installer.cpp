/*
 * Registers the guild missions' services and panels, split over three functions for containers of
 * different lifetimes. The main-screen bindings rely on the config ones: the welcome panel, for
 * example, injects the schedule interface bound there, so that binding has to be reachable from
 * the main screen's container.
 */
#include "game/online/guilds/missions/guild_missions_installer.h"

#include "base/inject/container.h"
#include "engine/assets/config.h"
#include "game/online/guilds/missions/guild_event_points_drop_model.h"
#include "game/online/guilds/missions/guild_leaderboard_panel.h"
#include "game/online/guilds/missions/guild_mission_info_panel.h"
#include "game/online/guilds/missions/guild_mission_model.h"
#include "game/online/guilds/missions/guild_mission_schedule_source.h"
#include "game/online/guilds/missions/guild_mission_shared_presenter.h"
#include "game/online/guilds/missions/guild_mission_welcome_panel.h"
#include "game/online/guilds/missions/guild_missions_panel_model.h"
#include "game/online/guilds/missions/guild_missions_panel_presenter.h"
#include "game/shop/guild/guild_shop_installer.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallGuildMissionsConfig(Container& container) {
    BindConfig<GuildMissionsConfig>(container, "online/guild_missions");
    // This is the authored schedule, which GuildMissionScheduleSource injects as its fallback.
    // Code that should follow an override has to inject the interface bound below, as the plain
    // config type stays authored.
    BindConfig<GuildMissionScheduleConfig>(container, "online/guild_mission_schedule");
    container
        .BindInterfacesAsSingleTo<GuildMissionScheduleSource, IOverrideableConfigBase<GuildMissionScheduleConfig>>();
}

void InstallGuildMissions(Container& container) {
    // One instance answers to all three interfaces, so whoever asks through any of them sees the
    // same mission state.
    container.BindInterfacesAsSingleTo<GuildMissionModel, IGuildMissionModel, IGamemodeEventState, IEventState>();
    container.BindInterfacesAsSingleTo<GuildMissionsPanelModel, IGuildMissionsPanelModel>();
    container.BindInterfacesAsSingleTo<GuildMissionSharedPresenter, IGuildMissionSharedPresenter>();
    BindViewPool<GuildMissionProgressRewardView>(container, "online/guilds/missions/reward_marker");
    BindPanel<GuildMissionsPanelPresenter>(container, "online/guilds/missions/panel");
    BindViewPool<GuildMissionMemberView>(container, "online/guilds/missions/member_row");
    BindPanel<GuildMissionsInfoPanelPresenter>(container, "online/guilds/missions/info_panel");
    BindPanel<GuildMissionWelcomePanelPresenter>(container, "online/guilds/missions/welcome_panel");
    // The guild shop brings its own bindings, which go into this same container.
    InstallGuildShopPanel(container);
    BindViewPool<GuildLeaderboardEntryView>(container, "online/guilds/leaderboard_row");
    // Leaderboard entries have a view pool like the other rows, and in addition a factory for the
    // controllers that handle them as scroll content.
    container.BindFactory<IScrollContentControllerFactory<GuildLeaderboardEntryView>,
                          ScrollContentController<GuildLeaderboardEntryView>>();
    BindPanel<GuildLeaderboardPanelPresenter>(container, "online/guilds/leaderboard_panel");
}

// Kept apart from the main-screen bindings so that the points drop model exists only in containers
// where this is called.
void InstallGuildMissionRun(Container& container) {
    container.BindInterfacesAsSingleTo<GuildEventPointsDropModel>();
}

} // namespace brackwold
