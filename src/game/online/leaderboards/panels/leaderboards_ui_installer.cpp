/*
 * Registers the board panel, its row views and list factory, and its trigger in the given
 * container.
 */
#include "game/online/leaderboards/panels/leaderboards_ui_installer.h"

#include "base/inject/container.h"
#include "engine/scene/scene_bindings.h"
#include "game/online/leaderboards/panels/leaderboard_panel.h"
#include "game/online/leaderboards/panels/leaderboard_panel_trigger.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallLeaderboardsUI(Container& container) {
    BindViewPool<LeaderboardEntryView>(container, "online/leaderboards/row");
    container.BindFactory<IScrollContentControllerFactory<LeaderboardEntryView>,
                          ScrollContentController<LeaderboardEntryView>>();
    BindPanel<LeaderboardPanelPresenter, ICheatLeaderboardPanelPresenter>(container, "online/leaderboards/panel");
    // Askers and the panel's presenter must share this single trigger: with two instances, a
    // request would go out on a subject that the presenter does not listen to.
    container.BindInterfacesAsSingleTo<LeaderboardPanelTrigger, ILeaderboardPanelTrigger>();
}

} // namespace brackwold
