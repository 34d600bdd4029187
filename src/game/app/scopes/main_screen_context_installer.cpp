#include "game/app/scopes/context_installers.h"
#include "game/app/update/update_installer.h"
#include "game/economy/economy_installer.h"
#include "game/pending/pending_installer.h"
#include "game/run/level/level_installer.h"
#include "game/ui/ui_installer.h"

namespace brackwold {

void InstallMainScreenContext(Container& container) {
    InstallLevelStarter(container);
    InstallNotEnoughCurrency(container);
    InstallUpdatePanels(container);

    InstallProbabilitiesPanel(container);
    InstallPending(container, PendingScope::MainScreen);
}

} // namespace brackwold
