#pragma once

#include "base/inject/inject.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/online/inbox/local/local_inbox_savegame.h"

namespace brackwold {

/// The "LocalInbox" section: each change is in the savegame's list before anyone hears of it. The next save writes it.
class LocalInboxPersistence final : public ILocalInboxPersistence {
public:
    void AddMessage(LocalMessage message) override;
    const ReactiveCollection<LocalMessage>& Messages() const override { return _messages; }
    void RemoveMessage(const LocalMessage& message) override { _messages.Remove(message); }
    bool HasEventInboxMessageSent(LiveOpsEventsNotificationType type, const std::string& eventId) const override;
    void SetEventInboxMessageSent(LiveOpsEventsNotificationType type, const std::string& eventId) override;

private:
    const OrderedDictionary<std::string, bool>& SentFlags(LiveOpsEventsNotificationType type) const;

    LocalInboxSavegame& _savegame = Inject();
    ReactiveCollectionWrapper<LocalMessage> _messages{_savegame.Messages};
};

} // namespace brackwold
