#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "base/reactive/subject.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/modes/events/i_event_state.h"
#include "game/online/schedule/schedule_override.h"
#include "game/services/purchases/i_purchase_delivery_gate.h"
#include "game/shop/events/offer_road/i_offer_road_model.h"
#include "game/shop/events/offer_road/offer_road_persistence.h"

#include <climits>

namespace brackwold {

class IDispatcher;
class IIapCatalogue;
class IIapService;
class IPlatformProvider;
class IProgressPersistence;
class IServerTimeProvider;

/// The schedule in force, ahead of the model's base, which is built over it.
struct OfferRoadScheduleHolder {
    IOverrideableConfigBase<OfferRoadScheduleConfig>& _schedule = Inject();
};

/// Runs the offer road from its operators' schedule, by server time: the event whose end lies ahead and that starts
/// first is current, and it is active from its start, once the chapter is reached, until all its tiers are claimed.
/// Activity is judged on a new server time, a return from the background and a new schedule, never by the countdown.
///
/// A store tier's purchase keeps its event and tier until it is delivered, and the delivery pays that tier and moves
/// that event's level, in its transaction; it waits while the schedule that could tell is not known.
class OfferRoadModel final : private OfferRoadScheduleHolder,
                             public OverrideableModelBase<OfferRoadScheduleConfig>,
                             public IOfferRoadModel,
                             public IEventState,
                             public IPurchaseDeliveryGate {
public:
    OfferRoadModel();

    const ReactiveProperty<bool>& IsActive() const override { return _isActive; }
    const ReactiveProperty<int>& CurrentRewardLevel() const override { return _currentRewardLevel; }
    std::optional<ItemDto> CurrentReward() const override;
    const ReactiveProperty<double>& SecondsLeft() const override { return _timer.SecondsLeft(); }
    const std::optional<OfferRoadEventData>& CurrentEvent() const override { return _currentEvent; }
    bool ShouldShowPopup() const override;
    const ReactiveProperty<bool>& ShowNotification() const override { return _showNotification; }
    const std::vector<OfferRoadRewardEntry>& CurrentRewards() const override;
    bool SetNextRewardLevel(int shownEventId) override;
    void SetRewardLevel(int level) override;
    void InitiatePurchase(int tier) override;
    std::optional<ItemDto> GetNextPurchaseReward() override;
    void SetHasSeenPanel() override;
    void VisitBubbleNotification() override;

    const ReactiveProperty<bool>& HasFreeTiersClaimable() const override { return _hasFreeTiersClaimable; }

    brackwold::EventId EventId() const override { return brackwold::EventId::OfferRoad; }
    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    int UnlockChapter() const override { return _settings.MinChapter; }
    int EndingSoonTimeInSeconds() const { return _settings.EndingSoonTimeInSeconds; }

    bool CanDeliver(const std::string& storeId) const override;
    Observable<Unit> OnCanDeliverChanged() const override { return IsScheduleKnown().Changes().AsUnit(); }
    void OnDelivering(const std::string& storeId) override { _delivering = storeId; }

private:
    std::string RemoteScheduleKey() const override;
    void InitializeFeature() override;
    void InitializeEvents() override;
    std::optional<AssetBundleDto> PreferencesAssetBundleCache() const override { return _bundleCache; }
    void SetPreferencesAssetBundleCache(std::optional<AssetBundleDto> entry) override { _bundleCache = entry; }

    void Evaluate();
    bool TryStartNextOfferRoadEvent();
    void UpdateOfferRoadEvent(int id);
    bool IsCurrentEventActive() const;
    bool ChapterReached() const;
    bool MaxRewardsCollected() const;
    void UpdateNotification();
    void UpdateFreeTiersClaimable();
    void SetLevelOf(int eventId, int level);

    const IServerTimeProvider& _serverTime = Inject();
    IDispatcher& _dispatcher = Inject();
    const IPlatformProvider& _platform = Inject();
    IProgressPersistence& _progress = Inject();
    IIapService& _iap = Inject();
    const IIapCatalogue& _catalogue = Inject();
    const OfferRoadConfig& _settings = Inject();
    OfferRoadPersistence& _persistence = Inject();
    ICountdownTimerFactory& _timers = Inject();
    ICountdownTimer& _timer = _timers.Create(TimeType::Real, Disposer());
    ReactiveProperty<int> _currentRewardLevel{INT_MAX};
    ReactiveProperty<bool> _isActive{false};
    ReactiveProperty<bool> _showNotification{false};
    ReactiveProperty<bool> _hasFreeTiersClaimable{true};
    ReactiveProperty<bool> _isUnlocked{false};
    std::optional<OfferRoadEventData> _currentEvent;
    Subject<Unit> _onInitialized;
    TransientDisposer _transientDisposer{Disposer()};
    std::optional<AssetBundleDto> _bundleCache;
    std::string _delivering;
};

} // namespace brackwold
