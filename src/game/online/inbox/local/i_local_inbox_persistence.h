#pragma once

#include "base/reactive/reactive_collection.h"
#include "game/online/inbox/local/local_message_data.h"
#include "game/run/game_mode_config.h"

#include <string>

namespace brackwold {

/// Where features post the messages the device makes itself, and record which one-time event notices went out.
class ILocalInboxPersistence {
public:
    virtual ~ILocalInboxPersistence() = default;

    virtual void AddMessage(LocalMessage message) = 0;
    /// In savegame order, oldest first.
    virtual const ReactiveCollection<LocalMessage>& Messages() const = 0;
    /// By reference; a message not in the list is ignored.
    virtual void RemoveMessage(const LocalMessage& message) = 0;
    /// Throws std::out_of_range for a type other than EventStarted and EventAboutToEnd.
    virtual bool HasEventInboxMessageSent(LiveOpsEventsNotificationType type, const std::string& eventId) const = 0;
    virtual void SetEventInboxMessageSent(LiveOpsEventsNotificationType type, const std::string& eventId) = 0;
};

} // namespace brackwold
