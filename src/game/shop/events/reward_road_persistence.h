#pragma once

#include "base/inject/inject.h"
#include "base/reactive/reactive_property.h"
#include "game/shop/iap/bubble_notification_persistence.h"
#include "game/shop/iap/iap_savegame.h"

namespace brackwold {

/// The purchase records, ahead of the bases that are built over them.
struct IapSavegameHolder {
    IapSavegame& _savegame = Inject();
};

/// Where a reward road keeps its progress in the purchase records.
struct RewardRoadFields {
    int& EventId;
    OrderedDictionary<int, int>& RewardLevels;
    OrderedDictionary<int, bool>& HasSeenPanel;
    std::vector<int>& VisitedBubbleNotifications;
    std::vector<RoadPurchaseSavegame>& OpenPurchases;
};

/// A reward road's progress, by event id. An id met for the first time reads level 0 and not seen; nothing is ever
/// removed.
class RewardRoadPersistence : public BubbleNotificationPersistence<int> {
public:
    explicit RewardRoadPersistence(RewardRoadFields fields)
        : BubbleNotificationPersistence(fields.VisitedBubbleNotifications), _fields(fields), _eventId(fields.EventId) {}

    void IncreaseOfferRoadRewardLevel(int id) { SetOfferRoadRewardLevel(id, GetOfferRoadRewardLevel(id) + 1); }
    void SetOfferRoadRewardLevel(int id, int value) { _fields.RewardLevels[id] = value; }
    int GetOfferRoadRewardLevel(int id) const {
        const int* level = _fields.RewardLevels.Find(id);
        return level ? *level : 0;
    }
    void SetHasSeenPanel(int id) { _fields.HasSeenPanel[id] = true; }
    bool HasSeenPanel(int id) const {
        const bool* seen = _fields.HasSeenPanel.Find(id);
        return seen && *seen;
    }
    ReactiveProperty<int>& EventId() { return _eventId; }
    /// Store purchases of tiers that were started and not yet delivered.
    std::vector<RoadPurchaseSavegame>& OpenPurchases() { return _fields.OpenPurchases; }

private:
    RewardRoadFields _fields;
    ReactivePropertyWrapper<int> _eventId;
};

} // namespace brackwold
