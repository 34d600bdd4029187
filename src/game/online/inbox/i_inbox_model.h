#pragma once

#include "backend/protocol/social_messages.h"
#include "base/reactive/reactive_property.h"
#include "base/tasks/task.h"
#include "game/economy/transaction_source.h"

#include <memory>
#include <string>
#include <vector>

namespace brackwold {

/// One message of the backend's inboxes, with its id.
struct InboxEntry {
    std::string Id;
    InboxMessageData Message;
};

using InboxEntries = std::shared_ptr<const std::vector<InboxEntry>>;

/// The messages that the server has sent to the player: the operators' global ones that the player's filters let
/// through, and the player's personal ones. Their read, claimed and deleted marks come back with the social document.
class IInboxModel {
public:
    virtual ~IInboxModel() = default;

    virtual Task<> ClaimGuildGifts() = 0;
    /// True while one of them disables the game.
    virtual const ReactiveProperty<bool>& IsGameBlockingActive() const = 0;
    /// Personal and global messages for the inbox panel, newest first.
    virtual const ReactiveProperty<InboxEntries>& Messages() const = 0;
    virtual const ReactiveProperty<InboxEntries>& GuildGiftMessages() const = 0;
    virtual void SetMessageRead(const InboxEntry& entry) = 0;
    /// Grants what the backend collected; false when the call failed.
    virtual Task<bool> ClaimMessage(InboxEntry entry, TransactionSource source, bool showRewards) = 0;
    virtual Task<bool> DeleteMessage(InboxEntry entry) = 0;
};

} // namespace brackwold
