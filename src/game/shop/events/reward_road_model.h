#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "base/reactive/subject.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/modes/events/i_event_state.h"
#include "game/online/schedule/schedule_override.h"
#include "game/services/purchases/i_purchase_delivery_gate.h"
#include "game/services/purchases/open_purchases.h"
#include "game/shop/catalogue/iap_type.h"
#include "game/shop/events/reward_road_persistence.h"

#include <climits>
#include <optional>
#include <utility>

namespace brackwold {

class IDispatcher;
class IIapCatalogue;
class IIapService;
class IPlatformProvider;
class IProgressPersistence;
class IServerTimeProvider;

/// The schedule in force, ahead of the model's base, which is built over it.
template <class TSchedule>
struct RewardRoadScheduleHolder {
    IOverrideableConfigBase<TSchedule>& _schedule = Inject();
};

/// What both reward roads do. An event of the operators' schedule is current by server time: the one whose end lies
/// ahead and that starts first. It is active from its start, once the chapter is reached, until all its tiers are
/// claimed. Activity is judged on a new server time, a return from the background and a new schedule, never by the
/// countdown. Tiers are claimed in order; a store tier's purchase keeps its event and tier until it is delivered, and
/// waits, unconfirmed, while the schedule that could tell is not known.
///
/// `TInterface` is the road's own interface, which declares the members marked override here.
template <class TSchedule, class TEvent, class TInterface>
class RewardRoadModel : private RewardRoadScheduleHolder<TSchedule>,
                        public OverrideableModelBase<TSchedule>,
                        public TInterface,
                        public IEventState,
                        public IPurchaseDeliveryGate {
public:
    const ReactiveProperty<bool>& IsActive() const override { return _isActive; }
    const ReactiveProperty<int>& CurrentRewardLevel() const override { return _currentRewardLevel; }
    const ReactiveProperty<double>& SecondsLeft() const override { return _timer.SecondsLeft(); }
    const ReactiveProperty<bool>& ShowNotification() const override { return _showNotification; }
    const std::optional<TEvent>& CurrentEvent() const override { return _currentEvent; }
    const ReactiveProperty<int>& CurrentEventId() const override { return _currentEventId; }
    const ReactiveProperty<bool>& HasFreeTiersClaimable() const override { return _hasFreeTiersClaimable; }
    bool SetNextRewardLevel(int shownEventId) override;
    void InitiatePurchase(int tier) override;
    void SetHasSeenPanel() override;
    void VisitBubbleNotification() override;

    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    int UnlockChapter() const override { return MinChapter(); }

    bool CanDeliver(const std::string& storeId) const override;
    Observable<Unit> OnCanDeliverChanged() const override { return this->IsScheduleKnown().Changes().AsUnit(); }
    void OnDelivering(const std::string& storeId) override { _delivering = storeId; }

protected:
    using Base = OverrideableModelBase<TSchedule>;

    RewardRoadModel(std::string scheduleName, RewardRoadPersistence& persistence, IapType productKind)
        : Base(this->_schedule, std::move(scheduleName)), _persistence(persistence), _productKind(productKind) {}

    virtual int MinChapter() const = 0;
    virtual std::optional<TEvent> EventAt(DateTimeOffset time) const = 0;
    virtual std::optional<TEvent> EventById(int id) const = 0;
    /// On every evaluation that finds the chosen event active.
    virtual void OnEventActive(const TEvent&) {}

    /// What a tier pays.
    virtual ItemList PayoutsOf(const typename decltype(TEvent::Rewards)::value_type& tier) const = 0;

    /// What the tier of the product that is being delivered pays, as it did when it was bought, with that event's
    /// level moved past the tier; or else the first store tier's at or after the current level of the current event.
    /// None when it is for no tier.
    std::optional<ItemList> TakeDeliveredTier();
    void SetLevelOf(int eventId, int level);

    RewardRoadPersistence& _persistence;

private:
    void InitializeFeature() override;
    void InitializeEvents() override;

    void Evaluate();
    bool TryStartNextOfferRoadEvent();
    void UpdateOfferRoadEvent(int id);
    bool IsCurrentEventActive() const;
    bool ChapterReached() const;
    bool MaxRewardsCollected() const;
    void UpdateNotification();
    void UpdateFreeTiersClaimable();
    bool IsOwnProduct(const std::string& storeId) const;

    const IServerTimeProvider& _serverTime = Inject();
    IDispatcher& _dispatcher = Inject();
    IProgressPersistence& _progress = Inject();
    IIapService& _iap = Inject();
    const IIapCatalogue& _catalogue = Inject();
    ICountdownTimerFactory& _timers = Inject();
    ICountdownTimer& _timer = _timers.Create(TimeType::Real, this->Disposer());
    IapType _productKind;
    ReactiveProperty<int> _currentRewardLevel{INT_MAX};
    ReactiveProperty<bool> _isActive{false};
    ReactiveProperty<bool> _showNotification{false};
    ReactiveProperty<bool> _hasFreeTiersClaimable{true};
    ReactiveProperty<bool> _isUnlocked{false};
    ReactiveProperty<int> _currentEventId{-1};
    std::optional<TEvent> _currentEvent;
    Subject<Unit> _onInitialized;
    TransientDisposer _transientDisposer{this->Disposer()};
    std::string _delivering;
    OpenPurchases<RoadPurchaseSavegame> _open{
        _iap, this->Disposer(), [this](const std::string& storeId) { return IsOwnProduct(storeId); },
        [this]() -> std::vector<RoadPurchaseSavegame>& { return _persistence.OpenPurchases(); }};
};

} // namespace brackwold
