#pragma once

#include "base/reactive/reactive_collection.h"
#include "game/online/inbox/local/local_message_data.h"

namespace brackwold {

/// Read, delete and claim the device's own messages, for the inbox panels.
class ILocalInboxModel {
public:
    virtual ~ILocalInboxModel() = default;

    virtual const ReactiveCollection<LocalMessage>& Messages() const = 0;
    /// Raises no event: whoever shows the message tells its own listeners.
    virtual void SetMessageRead(const LocalMessage& message) = 0;
    virtual void DeleteMessage(const LocalMessage& message) = 0;
    /// Grants the attached rewards once; the message stays.
    virtual void ClaimMessage(const LocalMessage& message) = 0;
};

} // namespace brackwold
