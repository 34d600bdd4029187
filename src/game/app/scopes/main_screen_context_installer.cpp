#include "game/app/scopes/context_installers.h"
#include "game/pending/pending_installer.h"

namespace brackwold {

void InstallMainScreenContext(Container& container) {

    InstallPending(container, PendingScope::MainScreen);
}

} // namespace brackwold
