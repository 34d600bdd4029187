#include "game/app/scopes/context_installers.h"
#include "game/pending/pending_installer.h"
#include "game/ui/ui_installer.h"

namespace brackwold {

void InstallGameplayContext(Container& container) {

    InstallAnimationProgress(container);
    InstallPending(container, PendingScope::Gameplay);
}

} // namespace brackwold
