/*
 * Pays the claims of local messages through the transaction processor and leaves the list itself
 * to the persistence.
 */
#include "game/online/inbox/local/local_inbox_model.h"

#include "game/economy/i_transaction_processor.h"
#include "game/meta/rewards/i_chest_reward_trigger.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"

namespace brackwold {

const ReactiveCollection<LocalMessage>& LocalInboxModel::Messages() const {
    return _persistence.Messages();
}

void LocalInboxModel::DeleteMessage(const LocalMessage& message) {
    _persistence.RemoveMessage(message);
}

void LocalInboxModel::ClaimMessage(const LocalMessage& message) {
    // The message object is shared, so a claim made through one holder also stops a second one
    // through another.
    if (message->IsClaimed)
        return;
    ItemList items;
    for (const MsgItemDto& item : message->Items.value_or(std::vector<MsgItemDto>{}))
        items.push_back({item.Id, item.Amount, item.Level});
    // A message without rewards is only marked: there is nothing to grant.
    if (!items.empty()) {
        const ItemList granted =
            _transactions.Process(TransactionData::Receive(items, TransactionSource::LocalInboxClaim));
        // The trial has a display of its own, used only if the transaction really granted
        // something; other types show nothing from here.
        if (message->MessageType == LocalMessageType::NoAdsTrial && !granted.empty())
            _rewards.DisplayReceivedNoAdsTrial(granted);
    }
    message->IsClaimed = true;
}

} // namespace brackwold
