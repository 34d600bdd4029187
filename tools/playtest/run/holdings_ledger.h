#pragma once

#include "base/lifetime/disposable.h"
#include "base/lifetime/disposer.h"
#include "game/economy/currency_type.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace brackwold {

class Harness;
class ITransactionProcessor;

/// Keeps account of the transactions while the game is played, and tells when a holding changed in another way: after
/// every step each currency's change since the savegame scope began equals what its transactions paid and granted, no
/// store transaction is granted twice or with nothing in it, and none that the store closed as paid is missing from the
/// savegame: neither when the store closes it nor after a restart or a crash, for as long as the same savegame is
/// played.
///
/// What the currencies' owners change by rules of their own stays out of it. Some such currencies are left out whole:
/// the ones that refill over time, coins, energy, the event experience, the battle pass's points, an adventure's
/// tickets and potions. A lucky wheel's currencies are left out only for the moment their wheel finds a new event and
/// sets them to 0: their account begins again then. A run writes its pick-ups as they fall, and its end states them
/// again in a transaction that changes nothing, so the account begins again once the player is back from it.
class HoldingsLedger {
public:
    explicit HoldingsLedger(Harness& game) : _game(game) {}

    /// Prints each transaction as it completes, with what it paid and granted.
    void TellTransactions() { _isVerbose = true; }

    /// Once a frame. A new savegame scope, after a launch or a reload, starts the account again from what it holds.
    void Follow();
    /// Before the game is ended on purpose: the next frame then follows the new scope's processor.
    void Stop();
    /// What does not add up since the account began, if anything.
    std::optional<std::string> Check();

    int TransactionCount() const { return _transactionCount; }
    int StoreGrants() const { return _storeGrants; }
    int StoreClosings() const { return _storeClosings; }

private:
    bool IsLedgered(CurrencyType currency) const;
    /// A wheel that found a new event since the last look has reset its currencies.
    void BeginAgainAtNewWheelEvents();
    void BeginAgain(CurrencyType currency);
    /// Once the store closed a purchase as paid, the savegame in play must hold its grant.
    void FollowTheStore();
    /// What the store closed and the savegame in play does not hold, for a savegame that began no new account.
    void CheckClosedPurchasesKept();
    bool IsGrantHeld(const std::string& transactionId) const;

    Harness& _game;
    ITransactionProcessor* _processor = nullptr;
    Disposable _following;
    std::map<CurrencyType, std::int64_t> _ledger;
    std::map<CurrencyType, std::int64_t> _ledgerStart;
    std::set<std::string> _grantedIds;
    TransientDisposer _storeFollowing;
    /// The store's transactions closed as paid while this savegame was played, by its id, which no reload changes.
    std::set<std::string> _closedAtStore;
    std::string _closedFor;
    /// Closed with nothing granted, and not yet refused by the backend, which closes a receipt it will never accept.
    std::set<std::string> _closedUngranted;
    std::string _lostGrant;
    /// The event that each wheel last found running, as its savegame says: the normal wheel's, then the mega wheel's.
    int _normalWheelEvent = -1;
    int _megaWheelEvent = -1;
    bool _wasInRun = false;
    bool _isVerbose = false;
    /// A store grant made twice, or with nothing in it.
    std::string _faultyGrant;
    /// A talent offer claimed since the last transaction was published: its payout answers nothing, as what it grants
    /// is levels of talents, and its grant is no empty one.
    bool _talentOfferClaimed = false;
    Disposable _claims;
    int _transactionCount = 0;
    int _storeGrants = 0;
    int _storeClosings = 0;
};

} // namespace brackwold
