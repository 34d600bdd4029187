#include "game/app/logging/transient_logger.h"
#include "game/app/scopes/context_installers.h"
#include "game/localisation/localisation_installer.h"
#include "game/pending/pending_installer.h"

namespace brackwold {

void InstallRootContext(Container& container) {
    InstallLogging(container);
    InstallLocalisation(container);
    InstallPending(container, PendingScope::Root);
}

} // namespace brackwold
