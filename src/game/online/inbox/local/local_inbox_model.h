/*
 * Serves the inbox panels from the stored local messages and keeps no list of its own.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/online/inbox/local/i_local_inbox_model.h"

namespace brackwold {

class IChestRewardTrigger;
class ILocalInboxPersistence;
class ITransactionProcessor;

class LocalInboxModel final : public ILocalInboxModel {
public:
    const ReactiveCollection<LocalMessage>& Messages() const override;
    // The pointer is shared with the savegame's list, so setting the flag here changes the stored
    // message without going through the collection.
    void SetMessageRead(const LocalMessage& message) override { message->IsRead = true; }
    void DeleteMessage(const LocalMessage& message) override;
    void ClaimMessage(const LocalMessage& message) override;

private:
    ILocalInboxPersistence& _persistence = Inject();
    ITransactionProcessor& _transactions = Inject();
    IChestRewardTrigger& _rewards = Inject();
};

} // namespace brackwold
