#include "game/online/inbox/inbox_claim_ledger.h"

#include "base/crypto/entropy.h"
#include "game/persistence/bind_savegame.h"
#include "game/persistence/bound_savegame.h"
#include "game/persistence/i_savegame_service.h"

#include <algorithm>

namespace brackwold {

std::string InboxClaimLedger::Start(std::string userId, InboxType type, std::vector<std::string> messageIds,
                                    bool showItems, TransactionSource source) {
    std::vector<Claim>& claims = _savegame.Claims;
    for (const Claim& claim : claims)
        if (claim.UserId == userId && claim.Type == type && claim.MessageIds == messageIds)
            return claim.RequestId;
    if (claims.size() >= MaxPending)
        claims.erase(claims.begin());
    claims.push_back({.RequestId = _entropy.NextGuid(),
                      .UserId = std::move(userId),
                      .Type = type,
                      .MessageIds = std::move(messageIds),
                      .ShowItems = showItems,
                      .Source = source});
    // The service may pay it and the game die before the answer: the claim must be on the disk before it goes out.
    // A save that fails is told to the player, and the claim goes out all the same, kept for this run.
    std::string requestId = claims.back().RequestId;
    _savegames.Save();
    return requestId;
}

bool InboxClaimLedger::Finish(const std::string& requestId) {
    return std::erase_if(_savegame.Claims, [&](const Claim& claim) { return claim.RequestId == requestId; }) > 0;
}

const InboxClaimLedger::Claim* InboxClaimLedger::Find(const std::string& requestId) const {
    const auto found = std::ranges::find(_savegame.Claims, requestId, &Claim::RequestId);
    return found == _savegame.Claims.end() ? nullptr : &*found;
}

void InboxClaimLedger::EndSending(const std::string& requestId) {
    const auto found = _sending.find(requestId);
    if (found != _sending.end() && --found->second == 0)
        _sending.erase(found);
}

void InboxClaimLedger::HandOver() {
    if (!_bound.IsReplaced() || _savegame.Claims.empty())
        return;
    std::vector<Claim>& adopted = SectionOf<InboxClaimsSavegame>(_scope, _savegames.Savegame()).Claims;
    for (Claim& claim : _savegame.Claims) {
        // The adopted savegame may be a copy of this one that holds the same claim.
        if (std::ranges::find(adopted, claim.RequestId, &Claim::RequestId) != adopted.end())
            continue;
        if (adopted.size() >= MaxPending)
            adopted.erase(adopted.begin());
        adopted.push_back(std::move(claim));
    }
    _savegame.Claims.clear();
    // As when a claim begins: an answer may be paid already, and the game die before the next save.
    _savegames.Save();
}

} // namespace brackwold
