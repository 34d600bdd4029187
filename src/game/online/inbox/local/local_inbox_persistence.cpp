/*
 * Posts messages to the savegame's list and remembers which event notices went out, in one map for
 * each notice type that SentFlags selects.
 */
#include "game/online/inbox/local/local_inbox_persistence.h"

#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

void LocalInboxPersistence::AddMessage(LocalMessage message) {
    // Refused here because readers such as LocalInboxModel::ClaimMessage dereference a message
    // without checking it.
    if (!message)
        throw std::invalid_argument("A local message must not be null");
    _messages.Add(std::move(message));
}

const OrderedDictionary<std::string, bool>& LocalInboxPersistence::SentFlags(LiveOpsEventsNotificationType type) const {
    switch (type) {
    case LiveOpsEventsNotificationType::EventStarted: return _savegame.HasSentEventStartInboxMessage;
    case LiveOpsEventsNotificationType::EventAboutToEnd: return _savegame.HasSentEventEndInboxMessage;
    }
    // Reached by a type without a map, so both the query and the setter throw for it.
    throw std::out_of_range(fmt::format("type: {0} is not supported.", EnumName(type)));
}

bool LocalInboxPersistence::HasEventInboxMessageSent(LiveOpsEventsNotificationType type,
                                                     const std::string& eventId) const {
    // An id that is absent and one stored as false both count as not sent.
    const bool* sent = SentFlags(type).Find(eventId);
    return sent && *sent;
}

void LocalInboxPersistence::SetEventInboxMessageSent(LiveOpsEventsNotificationType type, const std::string& eventId) {
    if (HasEventInboxMessageSent(type, eventId))
        return;
    // SentFlags hands out the section's own map; only this class writes it.
    const_cast<OrderedDictionary<std::string, bool>&>(SentFlags(type))[eventId] = true;
}

} // namespace brackwold
