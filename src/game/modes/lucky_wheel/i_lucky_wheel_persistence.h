#pragma once

#include "base/time/date_only.h"
#include "game/shop/iap/i_bubble_notification_persistence.h"

#include <optional>
#include <string>

namespace brackwold {

class IRandom;

/// What a wheel keeps in its savegame section: the last event, its own generator, and counts per event and per day.
class ILuckyWheelPersistence : public IBubbleNotificationPersistence<int> {
public:
    virtual int LastEventId() const = 0;
    virtual void SetLastEventId(int id) = 0;
    /// Every sector pick draws from it; it is saved with the section.
    virtual IRandom& Random() = 0;
    /// Reading a day that has no entry adds one with 0.
    virtual int SpinsToday(DateOnly todayLocal) = 0;
    virtual void IncreaseSpinCountToday(DateOnly todayLocal) = 0;
    virtual bool HasSeenPanel(int id) const = 0;
    /// Always true.
    virtual bool SetPanelSeen(int id) = 0;
    virtual bool OfferBought(int id, int offerId) const = 0;
    /// Appends, whatever the flag.
    virtual void SetOfferBought(int id, int offerId, bool bought) = 0;
    virtual void IncreaseTotalSpinCountForEvent(int id) = 0;
    virtual int TotalSpinsForEvent(int id) const = 0;
    virtual void IncreaseReceivedSpinBonuses(int id) = 0;
    virtual int ReceivedSpinBonuses(int id) const = 0;
    /// A purchase of an offer begun in event `id`; a later one of the same product replaces it.
    virtual void KeepOpenPurchase(const std::string& storeId, int id) = 0;
    /// The event of a kept purchase, which is then forgotten.
    virtual std::optional<int> TakeOpenPurchase(const std::string& storeId) = 0;
};

} // namespace brackwold
