#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/online/inbox/local/local_message_data.h"

namespace brackwold {

struct LocalInboxSavegame {
    static constexpr const char* SectionKey = "LocalInbox";
    /// Oldest first.
    std::vector<LocalMessage> Messages;
    /// Event ids whose about-to-end and started notices were posted. Keys are never removed, so each event id gets
    /// each notice at most once in the life of a savegame.
    OrderedDictionary<std::string, bool> HasSentEventEndInboxMessage;
    OrderedDictionary<std::string, bool> HasSentEventStartInboxMessage;
    RECORD(LocalInboxSavegame, Messages, HasSentEventEndInboxMessage, HasSentEventStartInboxMessage);

    static LocalInboxSavegame Create() { return {}; }
};

} // namespace brackwold
