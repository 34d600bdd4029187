#pragma once

#include "game/online/claims/claim_ledger.h"
#include "game/online/inbox/inbox_claims_savegame.h"

namespace brackwold {

/// The claims of backend messages that went out and have had no answer: a second tap, the next auto-collection, or a
/// claim sent again once the social document shows that the first went through, goes with the id of its first try.
class InboxClaimLedger final : public ClaimLedger<InboxClaimsSavegame> {};

} // namespace brackwold
