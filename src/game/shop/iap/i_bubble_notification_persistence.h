#pragma once

#include "base/reactive/reactive_collection.h"

namespace brackwold {

/// Which offers' bubbles the player has visited, so that their "new" mark stays off.
template <typename TId>
class IBubbleNotificationPersistence {
public:
    virtual ~IBubbleNotificationPersistence() = default;

    virtual bool HasVisitedBubbleNotification(const TId& id) const = 0;
    /// Does nothing when the id is already there.
    virtual void AddVisitedBubbleNotification(const TId& id) = 0;
    /// Does nothing when the id is not there.
    virtual void RemoveBubbleVisitedNotification(const TId& id) = 0;
    virtual const ReactiveCollection<TId>& VisitedBubbleNotifications() const = 0;
};

} // namespace brackwold
