#pragma once

#include "backend/protocol/social_messages.h"
#include "base/inject/inject.h"
#include "game/economy/transaction_source.h"

#include <string>
#include <vector>

namespace brackwold {

class IEntropy;

/// The claims of backend messages that went out and have had no answer. Each has a request id of its own, which the
/// service keeps with what the claim paid: a claim of the same messages tried again (a second tap, the next
/// auto-collection, a claim sent again once the social document shows that the first went through) goes with the id
/// of its first try, and is answered with what that one paid. An answer ends the claim, so that a second answer to it
/// grants nothing. Kept for the savegame's scope, across main screens and runs, but not across a restart.
class InboxClaimLedger {
public:
    /// More would be claims that no one tries again.
    static constexpr std::size_t MaxPending = 16;

    struct Claim {
        std::string RequestId;
        InboxType Type = InboxType::Global;
        std::vector<std::string> MessageIds;
        bool ShowItems = false;
        TransactionSource Source{};
        /// Calls of it under way: it is sent again by itself only when none is.
        int Sending = 0;
    };

    /// The request id of the pending claim of these messages, or of a new one.
    std::string Start(InboxType type, std::vector<std::string> messageIds, bool showItems, TransactionSource source);
    /// Ends the claim; false when it had ended already, as when its answer came twice.
    bool Finish(const std::string& requestId);
    /// Null once it has ended.
    Claim* Find(const std::string& requestId);
    const std::vector<Claim>& Pending() const { return _pending; }

private:
    IEntropy& _entropy = Inject();
    std::vector<Claim> _pending;
};

} // namespace brackwold
