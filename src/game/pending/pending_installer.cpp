/*
 * Collects installers while static objects are constructed, then runs those of one scope on
 * request.
 */
#include "game/pending/pending_installer.h"

#include <utility>
#include <vector>

namespace brackwold {
namespace {

// A function-local static is built on first use, so a Pending in another source file can register
// however static initialisation is ordered.
auto& StandIns() {
    static std::vector<std::pair<PendingScope, void (*)(Container&)>> standIns;
    return standIns;
}

} // namespace

Pending::Pending(PendingScope scope, void (*install)(Container&)) {
    StandIns().emplace_back(scope, install);
}

void InstallPending(Container& container, PendingScope scope) {
    // Only an exact scope match runs. Entries stay in the list, so a later container of the same
    // scope gets them too.
    for (const auto& [itsScope, install] : StandIns()) {
        if (itsScope == scope)
            install(container);
    }
}

} // namespace brackwold
