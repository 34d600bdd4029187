#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

/// The guild button's badge: lit while the chat holds a line newer than the one the player last saw, or while guild
/// gifts wait in the inbox.
class IGuildNotificationModel {
public:
    virtual ~IGuildNotificationModel() = default;

    virtual const ReactiveProperty<bool>& HasUnreadMessages() const = 0;
    virtual const ReactiveProperty<bool>& ShowNotification() const = 0;
    /// Marks the chat as seen, up to its newest line.
    virtual void ClearUnreadMessages() = 0;
};

} // namespace brackwold
