/*
 * Binds the presenters of the guild screens and two pooled row views to the container, with a
 * string path for each. A binding that names an interface after the presenter pairs the two types,
 * as with ICreateGuildPanelPresenter, through which the guild details open the edit form. The
 * function only registers and opens no panel.
 */
#include "game/online/guilds/guild_screens_installer.h"

#include "game/online/guilds/banner/guild_edit_banner_panel.h"
#include "game/online/guilds/create/create_guild_panel.h"
#include "game/online/guilds/info/guild_help_panel.h"
#include "game/online/guilds/info/guild_info_panel.h"
#include "game/online/guilds/info/guild_league_info_panel.h"
#include "game/online/guilds/search/guild_search_panels.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallGuildScreens(Container& container) {
    BindPanel<GuildSelectLanguagePanelPresenter, IGuildSelectLanguagePanelPresenter>(
        container, "online/guilds/search/language_panel");
    BindPanel<GuildSendRequestPanelPresenter, IGuildSendRequestPanelPresenter>(
        container, "online/guilds/search/send_request_panel");
    BindPanel<AdvSearchGuildPanelPresenter>(container, "online/guilds/search/advanced_panel");
    BindPanel<GuildEditBannerPanelPresenter, IGuildEditBannerPanelPresenter>(container,
                                                                             "online/guilds/banner/edit_panel");
    BindPanel<CreateGuildPanelPresenter, ICreateGuildPanelPresenter>(container, "online/guilds/create/panel");
    // A row view has no presenter, so it is bound as a pool. The details panel spawns one row for
    // each member and fills it itself.
    BindViewPool<GuildMemberItemView>(container, "online/guilds/info/member_row");
    BindPanel<GuildInfoPanelPresenter>(container, "online/guilds/info/panel");
    BindViewPool<GuildLeagueInfoItemView>(container, "online/guilds/info/league_row");
    BindPanel<GuildLeagueInfoPanelPresenter>(container, "online/guilds/info/league_panel");
    BindPanel<GuildHelpPanelPresenter>(container, "online/guilds/info/help_panel");
}

} // namespace brackwold
