#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/online/inbox/inbox_claims_savegame.h"

#include <map>
#include <string>
#include <vector>

namespace brackwold {

class BoundSavegame;
class Container;
class IEntropy;
class ISavegameService;

/// The claims of backend messages that went out and have had no answer. Each has a request id of its own, which the
/// service keeps with what the claim paid: a claim of the same messages tried again (a second tap, the next
/// auto-collection, a claim sent again once the social document shows that the first went through) goes with the id
/// of its first try, and is answered with what that one paid. An answer ends the claim, so that a second answer to it
/// grants nothing.
///
/// The claims live in the savegame, which is written as a claim begins: one that the game never heard the answer to,
/// because it was killed or quit first, is sent again at a later start, by the account that made it.
///
/// A savegame that replaces this one, as a cloud save adopted, takes over the claims that wait: the service pays them
/// to the account, whose savegame it now is, and the scope that the reload binds to it sends them again.
class InboxClaimLedger final : public IDisposable {
public:
    /// More would be claims that no one tries again.
    static constexpr std::size_t MaxPending = 16;

    using Claim = PendingInboxClaim;

    /// The request id of the account's pending claim of these messages, or of a new one, saved before it is returned.
    std::string Start(std::string userId, InboxType type, std::vector<std::string> messageIds, bool showItems,
                      TransactionSource source);
    /// Ends the claim; false when it had ended already, as when its answer came twice.
    bool Finish(const std::string& requestId);
    /// Null once it has ended.
    const Claim* Find(const std::string& requestId) const;
    const std::vector<Claim>& Pending() const { return _savegame.Claims; }

    /// Calls of a claim under way: it is sent again by itself only when none is. Not kept, as none outlives the game.
    void BeginSending(const std::string& requestId) { ++_sending[requestId]; }
    void EndSending(const std::string& requestId);
    bool IsSending(const std::string& requestId) const { return _sending.contains(requestId); }

    /// Once the savegame has been replaced, moves the claims that wait into the one that replaced it, and saves that.
    void HandOver();
    void Dispose() override { HandOver(); }

private:
    Container& _scope = Inject();
    IEntropy& _entropy = Inject();
    ISavegameService& _savegames = Inject();
    const BoundSavegame& _bound = Inject();
    InboxClaimsSavegame& _savegame = Inject();
    std::map<std::string, int> _sending;
};

} // namespace brackwold
