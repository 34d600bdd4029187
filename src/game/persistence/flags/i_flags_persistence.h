#pragma once

#include "base/reactive/reactive_ordered_dictionary.h"
#include "base/reactive/reactive_property.h"
#include "base/time/date_only.h"
#include "game/economy/item_dto.h"

#include <string>

namespace brackwold {

/// Remembers what has happened at least once in this savegame.
class IFlagsPersistence {
public:
    virtual ~IFlagsPersistence() = default;

    virtual bool RateUsTriggered() const = 0;
    virtual void SetRateUsTriggered(bool value) = 0;
    virtual bool RateUsReviewTriggered() const = 0;
    virtual void SetRateUsReviewTriggered(bool value) = 0;
    virtual bool RateUsPending() const = 0;
    virtual void SetRateUsPending(bool value) = 0;
    /// What the open question has shown as its reward, until it is paid.
    virtual const ItemList& RateUsReward() const = 0;
    virtual void SetRateUsReward(ItemList reward) = 0;
    virtual bool JoinCommunityRewardReceived() const = 0;
    virtual void SetJoinCommunityRewardReceived(bool value) = 0;
    virtual bool UpdateNotification() const = 0;
    virtual void SetUpdateNotification(bool value) = 0;
    virtual bool ChapterOneScoreBiggerThanZero() const = 0;
    virtual void SetChapterOneScoreBiggerThanZero(bool value) = 0;

    virtual const ReactiveProperty<int>& AdsWatchedCount() const = 0;
    virtual void IncrementAdsWatched() = 0;
    virtual const ReactiveProperty<bool>& EquipmentsBoughtOnce() const = 0;
    virtual void SetEquipmentBought() = 0;
    virtual const ReactiveProperty<bool>& EquipmentsEquippedOnce() const = 0;
    virtual void SetEquipmentEquippedOnce() = 0;
    virtual const ReactiveProperty<bool>& JewelsEquippedOnce() const = 0;
    virtual void SetJewelsEquippedOnce() = 0;

    /// The account that the savegame belongs to. Empty until the savegame is first uploaded to an account or taken
    /// from its cloud save.
    virtual const std::string& LinkedBackendUserId() const = 0;
    /// The latest local day of any server time received. It never moves back.
    virtual DateOnly LastServerTimeToLocalDate() const = 0;
    /// By the number of the game mode, the day on which its notification was last dismissed.
    virtual ReactiveOrderedDictionary<int, DateOnly>& EventHubLastNotificationShown() = 0;
};

} // namespace brackwold
