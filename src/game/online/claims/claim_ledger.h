#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/persistence/bind_savegame.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace brackwold {

class BoundSavegame;
class Container;
class IEntropy;
class ISavegameService;

/// The claims of what the service pays that went out and have had no answer. Each has a request id of its own, which
/// the service keeps with what the claim paid: the same claim tried again (a second tap, the next automatic try, a
/// claim sent again at a later start) goes with the id of its first try, and is answered with what that one paid. An
/// answer ends the claim, so that a second answer to it grants nothing.
///
/// The claims live in the savegame, which is written as a claim begins: one that the game never heard the answer to,
/// because it was killed or quit first, is sent again at a later start, by the account that made it.
///
/// A savegame that replaces this one, as a cloud save adopted, takes over the claims that wait: the service pays them
/// to the account, whose savegame it now is, and the scope that the reload binds to it sends them again.
class ClaimLedgerBase : public IDisposable {
public:
    /// More would be claims that no one tries again.
    static constexpr std::size_t MaxPending = 16;

    /// Calls of a claim under way: it is sent again by itself only when none is. Not kept, as none outlives the game.
    void BeginSending(const std::string& requestId) { ++_sending[requestId]; }
    void EndSending(const std::string& requestId);
    bool IsSending(const std::string& requestId) const { return _sending.contains(requestId); }

    /// Once the savegame has been replaced, moves the claims that wait into the one that replaced it, and saves that.
    virtual void HandOver() = 0;
    void Dispose() override { HandOver(); }

protected:
    std::string NewRequestId();
    /// The service may pay a claim and the game die before the answer: the claim must be on the disk before it goes
    /// out. A save that fails is told to the player, and the claim goes out all the same, kept for this run.
    void Save();
    bool IsReplaced() const;
    /// The section of the savegame that replaced this one, with its defaults when it has none.
    template <class Section>
    Section& Adopted() {
        return SectionOf<Section>(_scope, CurrentSavegame());
    }

private:
    Savegame& CurrentSavegame();

    Container& _scope = Inject();
    IEntropy& _entropy = Inject();
    ISavegameService& _savegames = Inject();
    const BoundSavegame& _bound = Inject();
    std::map<std::string, int> _sending;
};

/// A ledger over a savegame section whose `Claims` list their oldest first. A claim record has `RequestId`, `UserId`
/// and `IsSameClaim`, which tells a claim tried again from a new one.
template <class Section>
class ClaimLedger : public ClaimLedgerBase {
public:
    using Claim = typename decltype(Section::Claims)::value_type;

    /// The request id of the pending claim that is the same as this one, or of this one, saved before it is returned.
    std::string Start(Claim claim) {
        std::vector<Claim>& claims = _savegame.Claims;
        for (const Claim& pending : claims)
            if (pending.IsSameClaim(claim))
                return pending.RequestId;
        if (claims.size() >= MaxPending)
            claims.erase(claims.begin());
        claim.RequestId = NewRequestId();
        claims.push_back(std::move(claim));
        std::string requestId = claims.back().RequestId;
        Save();
        return requestId;
    }

    /// Ends the claim; false when it had ended already, as when its answer came twice.
    bool Finish(const std::string& requestId) {
        return std::erase_if(_savegame.Claims, [&](const Claim& claim) { return claim.RequestId == requestId; }) > 0;
    }

    /// Null once it has ended.
    const Claim* Find(const std::string& requestId) const {
        const auto found = std::ranges::find(_savegame.Claims, requestId, &Claim::RequestId);
        return found == _savegame.Claims.end() ? nullptr : &*found;
    }
    const std::vector<Claim>& Pending() const { return _savegame.Claims; }

    void HandOver() override {
        if (!IsReplaced() || _savegame.Claims.empty())
            return;
        std::vector<Claim>& adopted = Adopted<Section>().Claims;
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
        Save();
    }

private:
    Section& _savegame = Inject();
};

} // namespace brackwold
