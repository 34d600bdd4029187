/*
 * Puts an interface over the flags section of the savegame. Plain flags are read and written
 * straight in the record, while values that others observe go through reactive wrappers built on
 * its fields. The notification days are a separate reactive dictionary that the constructor fills
 * and mirrors back. Changing a value here saves nothing by itself; writing the file is left to the
 * savegame service.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/persistence/flags/flags_savegame.h"
#include "game/persistence/flags/i_flags_persistence.h"

namespace brackwold {

class IClock;
class IDispatcher;
class ITimeProvider;

/// Serves the flags, and by itself keeps the latest start and the latest server day up to date. The linked account is
/// the cloud save's to set, once it has settled this savegame with the account's cloud copy.
class FlagsPersistence final : public IFlagsPersistence, public IInitializable {
public:
    // Copies the stored notification days into the reactive dictionary and begins to mirror its
    // changes.
    FlagsPersistence();

    // Starts the two date subscriptions. Until it runs, neither the latest visit nor the server
    // day is updated.
    void Initialize() override;

    bool RateUsTriggered() const override { return _savegame.RateUsTriggered; }
    void SetRateUsTriggered(bool value) override { _savegame.RateUsTriggered = value; }
    bool RateUsReviewTriggered() const override { return _savegame.RateUsReviewTriggered; }
    void SetRateUsReviewTriggered(bool value) override { _savegame.RateUsReviewTriggered = value; }
    bool RateUsPending() const override { return _savegame.RateUsPending; }
    void SetRateUsPending(bool value) override { _savegame.RateUsPending = value; }
    const ItemList& RateUsReward() const override { return _savegame.RateUsReward; }
    // Taken by value and moved into the record, so a caller that passes a temporary avoids a copy.
    void SetRateUsReward(ItemList reward) override { _savegame.RateUsReward = std::move(reward); }
    bool JoinCommunityRewardReceived() const override { return _savegame.JoinCommunityRewardReceived; }
    void SetJoinCommunityRewardReceived(bool value) override { _savegame.JoinCommunityRewardReceived = value; }
    bool UpdateNotification() const override { return _savegame.UpdateNotification; }
    void SetUpdateNotification(bool value) override { _savegame.UpdateNotification = value; }
    bool ChapterOneScoreBiggerThanZero() const override { return _savegame.ChapterOneScoreBiggerThanZero; }
    void SetChapterOneScoreBiggerThanZero(bool value) override { _savegame.ChapterOneScoreBiggerThanZero = value; }

    // Read through the wrapper rather than the record, so callers can observe the count as well as
    // read it.
    const ReactiveProperty<int>& AdsWatchedCount() const override { return _adsWatched; }
    // Goes through Set with the current value plus one, so a count of 4 becomes 5 on the property
    // that observers hold.
    void IncrementAdsWatched() override { _adsWatched.Set(_adsWatched.Value() + 1); }
    const ReactiveProperty<bool>& EquipmentsBoughtOnce() const override { return _equipmentBought; }
    // Works one way: this class offers no call that sets it back to false. The two setters for
    // equipping below do the same.
    void SetEquipmentBought() override { _equipmentBought.Set(true); }
    const ReactiveProperty<bool>& EquipmentsEquippedOnce() const override { return _equipmentEquipped; }
    void SetEquipmentEquippedOnce() override { _equipmentEquipped.Set(true); }
    const ReactiveProperty<bool>& JewelsEquippedOnce() const override { return _jewelsEquipped; }
    void SetJewelsEquippedOnce() override { _jewelsEquipped.Set(true); }

    // Returns a reference into the record, and this interface has no setter for it.
    const std::string& LinkedBackendUserId() const override { return _savegame.LinkedBackendUserId; }
    DateOnly LastServerTimeToLocalDate() const override { return _savegame.LastServerTimeToLocalDate; }
    // Callers get the live dictionary and change it directly; the constructor's subscription then
    // copies the entries into the savegame.
    ReactiveOrderedDictionary<int, DateOnly>& EventHubLastNotificationShown() override { return _notificationDays; }

private:
    void LogVisit();
    void LogServerDay(DateTimeOffset serverTime);

    // Holds the subscriptions whose callbacks capture this object.
    IDisposer& _disposer = Inject();
    // Must stay declared before the wrappers below, because their initialisers use its fields and
    // members are initialised in declaration order.
    FlagsSavegame& _savegame = Inject();
    IDispatcher& _dispatcher = Inject();
    ITimeProvider& _time = Inject();
    const IClock& _clock = Inject();
    IPreferencesManager& _preferences = Inject();
    // Built from the record's own field. Nothing else in this class writes AdsWatchedCount, so
    // changes should go through this wrapper, not past it.
    ReactivePropertyWrapper<int> _adsWatched{_savegame.AdsWatchedCount};
    ReactivePropertyWrapper<bool> _equipmentBought{_savegame.EquipmentsBoughtOnce};
    ReactivePropertyWrapper<bool> _equipmentEquipped{_savegame.EquipmentsEquippedOnce};
    ReactivePropertyWrapper<bool> _jewelsEquipped{_savegame.JewelsEquippedOnce};
    // Starts empty, and the constructor adds the stored days.
    ReactiveOrderedDictionary<int, DateOnly> _notificationDays;
};

} // namespace brackwold
