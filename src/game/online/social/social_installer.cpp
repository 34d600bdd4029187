/*
 * Registers the social features with the container in two parts. The first binds the models and
 * the stores they work on, the second the panels and the badge that show them. The classes take
 * each other through Inject, so a type left out here fails its users, not this code.
 */
#include "game/online/social/social_installer.h"

#include "base/inject/container.h"
#include "engine/scene/scene_bindings.h"
#include "game/meta/main_screen/main_screen_view.h"
#include "game/online/leaderboards/leaderboard_model.h"
#include "game/online/leaderboards/panels/leaderboards_ui_installer.h"
#include "game/online/social/dummy_social_player_model.h"
#include "game/online/social/panels/profile_badge.h"
#include "game/online/social/panels/profile_panel.h"
#include "game/online/social/panels/rename_panel.h"
#include "game/online/social/panels/report_panel.h"
#include "game/online/social/panels/sign_in_prompt.h"
#include "game/online/social/player_rename_model.h"
#include "game/online/social/social_model.h"
#include "game/online/social/social_stats_source.h"
#include "game/persistence/bind_savegame.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallSocial(Container& container) {
    container.BindInterfacesAsSingleTo<SocialStatsSource, ISocialStatsSource>();
    container.BindInterfacesAsSingleTo<SocialModel, ISocialModel>();
    // The ledger bound next is built on this section, which carries paid renames over a restart.
    BindSavegame<RenameClaimsSavegame>(container);
    // No interface is named, as PlayerRenameModel injects the ledger by its own class.
    container.BindInterfacesAsSingleTo<RenameClaimLedger>();
    // Needed even if nobody renames: its Initialize sends again what an earlier launch left
    // unanswered.
    container.BindInterfacesAsSingleTo<PlayerRenameModel>();
    container.BindInterfacesAsSingleTo<DummySocialPlayerModel, IDummySocialPlayerModel>();
    container.BindInterfacesAsSingleTo<PlayerProfileModel, IPlayerProfileModel>();
    container.BindInterfacesAsSingleTo<HighScoreResetModel, IHighScoreResetModel>();
    container.BindInterfacesAsSingleTo<LeaderboardModel, ILeaderboardModel>();
    container.BindInterfacesAsSingleTo<LeaderboardService>();
}

void InstallSocialPanels(Container& container) {
    container.BindInterfacesAsSingleTo<PlayerProfileTrigger, IPlayerProfileTrigger>();
    BindPanel<LogForSocialPanelPresenter>(container, "online/social/sign_in_panel");
    BindPanel<PlayerProfilePanelPresenter>(container, "online/social/profile_panel");
    BindPanel<PlayerNameChangePanelPresenter>(container, "online/social/rename_panel");
    BindPanel<PlayerReportPanelPresenter>(container, "online/social/report_panel");
    InstallLeaderboardsUI(container);
    // The badge is found inside the main screen by its node's name, so renaming "profileBadge" in
    // the scene breaks this lookup.
    container.BindToMethod<ProfileBadgeView>([](Container& scope) -> auto& {
        return *scope.Resolve<MainScreenView>().GetNode().Find("profileBadge")->Get<ProfileBadgeView>();
    });
    container.BindInterfacesAsSingleTo<ProfileBadgePresenter>();
}

} // namespace brackwold
