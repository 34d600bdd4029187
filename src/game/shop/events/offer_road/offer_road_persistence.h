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

/// The offer road's progress in the purchase records, by event id. An id met for the first time reads level 0 and
/// not seen; nothing is ever removed.
class OfferRoadPersistence final : private IapSavegameHolder, public BubbleNotificationPersistence<int> {
public:
    OfferRoadPersistence() : BubbleNotificationPersistence(_savegame.VisitedOfferRoadBubbleNotifications) {}

    void IncreaseOfferRoadRewardLevel(int id) { SetOfferRoadRewardLevel(id, GetOfferRoadRewardLevel(id) + 1); }
    void SetOfferRoadRewardLevel(int id, int value) { _savegame.OfferRoadRewardLevels[id] = value; }
    int GetOfferRoadRewardLevel(int id) const {
        const int* level = _savegame.OfferRoadRewardLevels.Find(id);
        return level ? *level : 0;
    }
    void SetHasSeenPanel(int id) { _savegame.OfferRoadHasSeenPanel[id] = true; }
    bool HasSeenPanel(int id) const {
        const bool* seen = _savegame.OfferRoadHasSeenPanel.Find(id);
        return seen && *seen;
    }
    ReactiveProperty<int>& OfferRoadEventId() { return _eventId; }
    std::vector<RoadPurchaseSavegame>& OpenPurchases() { return _savegame.OfferRoadOpenPurchases; }

private:
    ReactivePropertyWrapper<int> _eventId{_savegame.OfferRoadEventId};
};

} // namespace brackwold
