#pragma once

#include "backend/protocol/guild_messages.h"
#include "base/records/record.h"
#include "game/economy/item_dto.h"
#include "game/economy/transaction_source.h"
#include "game/online/claims/claim_ledger.h"

#include <string>
#include <vector>

namespace brackwold {

/// A claim of a gift in the guild's chat (a help given, a pass gift taken) that went out and has had no answer yet.
struct PendingGuildGiftClaim {
    /// The client's id of the claim, under which the service keeps its answer.
    std::string RequestId;
    /// The account that made it: only that account's service knows its answer.
    std::string UserId;
    std::string GuildId;
    /// The chat line of the gift request or of the pass.
    std::string MessageId;
    GuildChatMessageType Type = GuildChatMessageType::InteractedWithDonation;
    /// What the claim pays once the service has taken it, as the chat offered it.
    std::vector<StoredItem> Payout;
    TransactionSource Source{};
    RECORD(PendingGuildGiftClaim, RequestId, UserId, GuildId, MessageId, Type, Payout, Source);

    /// A claim of the same line by the same account is the same claim, tried again.
    bool IsSameClaim(const PendingGuildGiftClaim& other) const {
        return UserId == other.UserId && GuildId == other.GuildId && MessageId == other.MessageId && Type == other.Type;
    }
};

/// The "GuildGiftClaims" section: a claim is written here before it is sent, so that a game that dies before its
/// answer sends it again at the next start, and the service answers it as the first time.
struct GuildGiftClaimsSavegame {
    static constexpr const char* SectionKey = "GuildGiftClaims";
    /// Oldest first.
    std::vector<PendingGuildGiftClaim> Claims;
    RECORD(GuildGiftClaimsSavegame, Claims);

    static GuildGiftClaimsSavegame Create() { return {}; }
};

/// The gift claims that wait for their answers, across main screens and runs.
class GuildGiftClaimLedger final : public ClaimLedger<GuildGiftClaimsSavegame> {};

} // namespace brackwold
