#include "game/app/scopes/context_installers.h"
#include "game/pending/pending_installer.h"
#include "game/persistence/flags/flags_installer.h"
#include "game/persistence/persistence_installer.h"

namespace brackwold {

void InstallSavegameContext(Container& container) {
    InstallSaving(container);
    InstallFlags(container);

    InstallPending(container, PendingScope::Savegame);
}

} // namespace brackwold
