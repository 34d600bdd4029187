/*
 * Binds the update check, the panels and the support mails in three steps, one for each scope.
 */
#include "game/app/update/update_installer.h"

#include "game/app/support/email_utility.h"
#include "game/app/update/default_update_service.h"
#include "game/app/update/version_panel_presenters.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallUpdateService(Container& container) {
    container.BindInterfacesAsSingleTo<DefaultUpdateService, IUpdateService>();
}

// The panel's presenter injects `IUpdateService`, so this container must be able to resolve it.
// `GameBlockerPanelPresenter` needs the `IEmailUtility` bound here.
void InstallVersionSupport(Container& container) {
    container.BindInterfacesAsSingleTo<EmailUtility, IEmailUtility>();
    BindPanel<NewVersionAvailablePanelPresenter>(container, "app/new_version_panel");
}

void InstallUpdatePanels(Container& container) {
    BindPanel<GameBlockerPanelPresenter>(container, "app/game_blocker_panel");
    BindPanel<UpdatePanelPresenter>(container, "app/update_panel");
}

} // namespace brackwold
