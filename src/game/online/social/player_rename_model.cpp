#include "game/online/social/player_rename_model.h"

#include "base/lifetime/disposable.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/transaction_data.h"
#include "game/online/social/i_social_model.h"
#include "game/persistence/bound_savegame.h"

namespace brackwold {

void PlayerRenameModel::Initialize() {
    _social.Data()
        .Subscribe([this](const std::shared_ptr<const SocialData>& data) {
            if (data->IsInitialized)
                SendAgain();
        })
        .AddTo(_disposer);
}

Task<bool> PlayerRenameModel::Rename(std::string name, ItemDto price) {
    _transactions.Process(TransactionData::Pay(price, TransactionSource::RenamePlayer));
    // Saved with the payment before it goes out: the game may die before the answer.
    const std::string requestId =
        _renames.Start({.UserId = _social.UserId(), .Name = std::move(name), .Price = {price.ToStored()}});
    co_return co_await Send(requestId);
}

Task<bool> PlayerRenameModel::Send(std::string requestId) {
    const PendingRename* pending = _renames.Find(requestId);
    if (!pending)
        co_return false;
    std::string name = pending->Name;
    ItemList price;
    for (const StoredItem& item : pending->Price)
        price.push_back(ItemDto::FromStored(item));
    _renames.BeginSending(requestId);
    RenameClaimLedger& renames = _renames;
    const Finally sent([&renames, requestId] { renames.EndSending(requestId); });
    const bool renamed = co_await _social.UpdateName(std::move(name));
    // The price was paid from a savegame that the player gave up since: the one in play owes nothing back.
    if (_bound.IsReplaced() || !_renames.Find(requestId))
        co_return renamed;
    if (renamed) {
        _renames.Finish(requestId);
        co_return true;
    }
    // Given back in the step that ends the rename, so that no save holds the one without the other.
    _transactions.Process(TransactionData::Receive(price, TransactionSource::RenamePlayer).With([this, requestId] {
        _renames.Finish(requestId);
    }));
    co_return false;
}

void PlayerRenameModel::SendAgain() {
    // Once a savegame scope, when the account is known: a rename of another account waits for that one.
    if (std::exchange(_hasSentAgain, true))
        return;
    const std::string userId = _social.UserId();
    std::vector<std::string> waiting;
    for (const PendingRename& pending : _renames.Pending())
        if (pending.UserId == userId && !_renames.IsSending(pending.RequestId))
            waiting.push_back(pending.RequestId);
    for (std::string& requestId : waiting)
        Send(std::move(requestId)).Forget();
}

} // namespace brackwold
