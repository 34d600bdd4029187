#pragma once

#include "game/shop/iap/i_bubble_notification_persistence.h"

namespace brackwold {

/// The visited bubbles as a set over a list of a stored record: each change is in the list before anyone hears of it,
/// and the list never holds an id twice.
template <typename TId, typename Interface = IBubbleNotificationPersistence<TId>>
class BubbleNotificationPersistence : public Interface {
public:
    /// The list must outlive this object.
    explicit BubbleNotificationPersistence(std::vector<TId>& visited) : _visitedNotifications(visited) {}

    bool HasVisitedBubbleNotification(const TId& id) const override { return _visitedNotifications.Contains(id); }
    void AddVisitedBubbleNotification(const TId& id) override {
        if (!_visitedNotifications.Contains(id))
            _visitedNotifications.Add(id);
    }
    void RemoveBubbleVisitedNotification(const TId& id) override { _visitedNotifications.Remove(id); }
    const ReactiveCollection<TId>& VisitedBubbleNotifications() const override { return _visitedNotifications; }

private:
    ReactiveCollectionWrapper<TId> _visitedNotifications;
};

} // namespace brackwold
