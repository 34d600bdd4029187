#pragma once

#include "base/inject/inject.h"
#include "base/records/record.h"
#include "base/tasks/task.h"
#include "base/tasks/task_owner.h"
#include "game/economy/item_dto.h"
#include "game/online/claims/claim_ledger.h"

#include <string>
#include <vector>

namespace brackwold {

class BoundSavegame;
class IDisposer;
class ISocialModel;
class ITransactionProcessor;

/// A rename that was paid for and sent, and has had no answer yet.
struct PendingRename {
    /// Kept as a claim's is; the backend's rename needs none, as the same name asked for again changes nothing.
    std::string RequestId;
    /// The account whose name it changes: only that account can send it again.
    std::string UserId;
    std::string Name;
    /// What was paid, given back if the name is not taken.
    std::vector<StoredItem> Price;
    RECORD(PendingRename, RequestId, UserId, Name, Price);

    bool IsSameClaim(const PendingRename& other) const { return UserId == other.UserId && Name == other.Name; }
};

/// The "RenameClaims" section: a rename is written here with its payment before it is sent.
struct RenameClaimsSavegame {
    static constexpr const char* SectionKey = "RenameClaims";
    /// Oldest first.
    std::vector<PendingRename> Claims;
    RECORD(RenameClaimsSavegame, Claims);

    static RenameClaimsSavegame Create() { return {}; }
};

/// The renames that wait for their answers. They stay with the savegame that paid for them: one adopted in its place,
/// as from the cloud, paid nothing and is owed nothing back.
class RenameClaimLedger final : public ClaimLedger<RenameClaimsSavegame> {
public:
    void HandOver() override {}
};

/// Renames the player for a price, once for each payment. The price is paid and the rename saved before the backend is
/// asked, and given back on every answer but a success: a refusal, a failure, a time-out, or a sign-out that ends the
/// wait. A game that dies before the answer sends the rename again once the same account is signed in at a later
/// start, and gives the price back then if the name is not taken.
class PlayerRenameModel final : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

    /// True once the backend took the name.
    Task<bool> Rename(std::string name, ItemDto price);

private:
    Task<bool> Send(std::string requestId);
    void SendAgain();

    RenameClaimLedger& _renames = Inject();
    ISocialModel& _social = Inject();
    ITransactionProcessor& _transactions = Inject();
    const BoundSavegame& _bound = Inject();
    IDisposer& _disposer = Inject();
    bool _hasSentAgain = false;
};

} // namespace brackwold
