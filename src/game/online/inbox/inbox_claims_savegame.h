#pragma once

#include "backend/protocol/social_messages.h"
#include "base/records/record.h"
#include "game/economy/transaction_source.h"

#include <string>
#include <vector>

namespace brackwold {

/// A claim of backend messages that went out and has had no answer yet.
struct PendingInboxClaim {
    /// The client's id of the claim, under which the service keeps what it paid.
    std::string RequestId;
    /// The account that made it: only that account's service knows its answer, and only its social document shows
    /// whether it went through.
    std::string UserId;
    InboxType Type = InboxType::Global;
    std::vector<std::string> MessageIds;
    bool ShowItems = false;
    TransactionSource Source{};
    RECORD(PendingInboxClaim, RequestId, UserId, Type, MessageIds, ShowItems, Source);

    /// A claim of the same messages by the same account is the same claim, tried again.
    bool IsSameClaim(const PendingInboxClaim& other) const {
        return UserId == other.UserId && Type == other.Type && MessageIds == other.MessageIds;
    }
};

/// The "InboxClaims" section. A claim is written here before it is sent, so that a game that dies before its answer
/// sends it again at the next start. When a cloud save or a fresh start replaces the savegame, the claims that wait go
/// over to the new one: their answers are paid into the savegame that the player keeps.
struct InboxClaimsSavegame {
    static constexpr const char* SectionKey = "InboxClaims";
    /// Oldest first.
    std::vector<PendingInboxClaim> Claims;
    RECORD(InboxClaimsSavegame, Claims);

    static InboxClaimsSavegame Create() { return {}; }
};

} // namespace brackwold
