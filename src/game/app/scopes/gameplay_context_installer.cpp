#include "game/app/scopes/context_installers.h"
#include "game/pending/pending_installer.h"

namespace brackwold {

void InstallGameplayContext(Container& container) {

    InstallPending(container, PendingScope::Gameplay);
}

} // namespace brackwold
