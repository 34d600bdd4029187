#include "game/app/scopes/context_installers.h"
#include "game/pending/pending_installer.h"

namespace brackwold {

void InstallSavegameContext(Container& container) {

    InstallPending(container, PendingScope::Savegame);
}

} // namespace brackwold
