/*
 * Holds the ledger's non-template half, so that the header can do with forward declarations of the
 * services.
 */
#include "game/online/claims/claim_ledger.h"

#include "base/crypto/entropy.h"
#include "game/persistence/bound_savegame.h"
#include "game/persistence/i_savegame_service.h"

namespace brackwold {

void ClaimLedgerBase::EndSending(const std::string& requestId) {
    const auto found = _sending.find(requestId);
    // An unknown id is ignored. After two BeginSending calls the first end leaves 1, and the
    // second erases the entry.
    if (found != _sending.end() && --found->second == 0)
        _sending.erase(found);
}

std::string ClaimLedgerBase::NewRequestId() {
    return _entropy.NextGuid();
}

void ClaimLedgerBase::Save() {
    _savegames.Save();
}

bool ClaimLedgerBase::IsReplaced() const {
    return _bound.IsReplaced();
}

Savegame& ClaimLedgerBase::CurrentSavegame() {
    return _savegames.Savegame();
}

} // namespace brackwold
