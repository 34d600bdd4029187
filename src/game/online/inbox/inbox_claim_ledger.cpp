#include "game/online/inbox/inbox_claim_ledger.h"

#include "base/crypto/entropy.h"

#include <algorithm>

namespace brackwold {

std::string InboxClaimLedger::Start(InboxType type, std::vector<std::string> messageIds, bool showItems,
                                    TransactionSource source) {
    for (const Claim& claim : _pending)
        if (claim.Type == type && claim.MessageIds == messageIds)
            return claim.RequestId;
    if (_pending.size() >= MaxPending)
        _pending.erase(_pending.begin());
    _pending.push_back({.RequestId = _entropy.NextGuid(),
                        .Type = type,
                        .MessageIds = std::move(messageIds),
                        .ShowItems = showItems,
                        .Source = source});
    return _pending.back().RequestId;
}

bool InboxClaimLedger::Finish(const std::string& requestId) {
    return std::erase_if(_pending, [&](const Claim& claim) { return claim.RequestId == requestId; }) > 0;
}

InboxClaimLedger::Claim* InboxClaimLedger::Find(const std::string& requestId) {
    const auto found = std::ranges::find(_pending, requestId, &Claim::RequestId);
    return found == _pending.end() ? nullptr : &*found;
}

} // namespace brackwold
