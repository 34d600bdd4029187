/*
 * Keeps one event of a road current and moves its claim level. InitializeFeature connects the
 * triggers to Evaluate, which picks the event by server time, loads it through
 * UpdateOfferRoadEvent and then sets whether the road is active. Claims and deliveries both end in
 * SetLevelOf, which saves the level before publishing it. A purchase spans three calls:
 * InitiatePurchase keeps a record, OnDelivering notes the store id, and TakeDeliveredTier turns
 * the two into a payout.
 */
#pragma once

// The members of RewardRoadModel, for the sources of the two roads alone.

#include "game/app/time/i_dispatcher.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/i_server_time_provider.h"
#include "game/services/purchases/i_iap_service.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/events/reward_road_model.h"

#include <algorithm>

namespace brackwold {

// Four triggers lead to Evaluate, and the chapter is not one of them: its subscription only sets
// _isUnlocked. The subscriptions must exist before InitializeEvents runs, since that fires
// _onInitialized to get its first Evaluate.
template <class S, class E, class I>
void RewardRoadModel<S, E, I>::InitializeFeature() {
    const auto evaluate = [this] { Evaluate(); };
    IDisposer& disposer = this->Disposer();
    _serverTime.LastReceivedTime().Changes().Subscribe(evaluate).AddTo(disposer);
    _dispatcher.OnApplicationPauseExit().Subscribe(evaluate).AddTo(disposer);
    this->OnConfigOverride().Subscribe(evaluate).AddTo(disposer);
    _onInitialized.Subscribe(evaluate).AddTo(disposer);
    _progress.Normal()
        .CurrentChapter()
        .Subscribe([this](int chapter) { _isUnlocked.Set(chapter >= MinChapter()); })
        .AddTo(disposer);
}

template <class S, class E, class I>
void RewardRoadModel<S, E, I>::InitializeEvents() {
    // Drops the subscriptions of an earlier run, so that a repeated call does not leave handlers
    // attached twice.
    _transientDisposer.Clear();
    // A saved event that the schedule still holds is loaded first; the Evaluate that follows may
    // replace it by server time.
    if (EventById(_persistence.EventId().Value()))
        UpdateOfferRoadEvent(_persistence.EventId().Value());
    else
        TryStartNextOfferRoadEvent();
    _onInitialized.OnNext();
    _persistence.VisitedBubbleNotifications()
        .ObserveAdd()
        .Subscribe([this] { UpdateNotification(); })
        .AddTo(_transientDisposer);
    _isActive.Subscribe([this] { UpdateNotification(); }).AddTo(_transientDisposer);
    _isActive.Subscribe([this] { UpdateFreeTiersClaimable(); }).AddTo(_transientDisposer);
    _currentRewardLevel.Subscribe([this] { UpdateFreeTiersClaimable(); }).AddTo(_transientDisposer);
}

template <class S, class E, class I>
void RewardRoadModel<S, E, I>::Evaluate() {
    // The order matters: the first call sets _currentEvent, which MaxRewardsCollected then reads.
    _isActive.Set(TryStartNextOfferRoadEvent() && ChapterReached() && !MaxRewardsCollected());
}

template <class S, class E, class I>
bool RewardRoadModel<S, E, I>::TryStartNextOfferRoadEvent() {
    if (const std::optional<E> event = EventAt(_serverTime.LastReceivedTime().Value())) {
        UpdateOfferRoadEvent(event->Id);
        // Judged by the time window alone, so OnEventActive also runs when the chapter is not
        // reached or all tiers are claimed.
        const bool active = IsCurrentEventActive();
        if (active)
            OnEventActive(*_currentEvent);
        return active;
    }
    UpdateOfferRoadEvent(-1);
    return false;
}

template <class S, class E, class I>
void RewardRoadModel<S, E, I>::UpdateOfferRoadEvent(int id) {
    _persistence.EventId().Set(id);
    std::optional<E> event = EventById(id);
    if (!event) {
        // The level keeps its last value.
        _currentEvent.reset();
        _persistence.EventId().Set(-1);
        _timer.Cancel();
        _currentEventId.Set(-1);
        return;
    }
    _currentEvent = std::move(event);
    const DateTimeOffset now = _serverTime.LastReceivedTime().Value();
    // Counts down to the start before the event begins, and to the end from then on. With a start
    // at 12:00 and an end at 18:00, 10:00 gives 7200 seconds and 13:00 gives 18000.
    const DateTimeOffset target =
        now < _currentEvent->StartTime() ? _currentEvent->StartTime() : _currentEvent->EndTime();
    _timer.StartFromNow((target - now).TotalSeconds());
    _currentRewardLevel.Set(_persistence.GetOfferRoadRewardLevel(id));
    // Published last, so that a subscriber to the id already finds the new event, timer and level
    // in place.
    _currentEventId.Set(id);
}

template <class S, class E, class I>
bool RewardRoadModel<S, E, I>::IsCurrentEventActive() const {
    const DateTimeOffset now = _serverTime.LastReceivedTime().Value();
    return _currentEvent && _currentEvent->StartTime() <= now && now <= _currentEvent->EndTime();
}

template <class S, class E, class I>
bool RewardRoadModel<S, E, I>::ChapterReached() const {
    return _progress.GetHighestUnlockedChapter(GameMode::Normal) >= MinChapter();
}

// The level is the index of the next tier to claim, so with 6 tiers the levels 0 to 5 still have
// one open and 6 means done. Without a current event the answer is false.
template <class S, class E, class I>
bool RewardRoadModel<S, E, I>::MaxRewardsCollected() const {
    return _currentEvent &&
           _persistence.GetOfferRoadRewardLevel(_currentEvent->Id) >= static_cast<int>(_currentEvent->Rewards.size());
}

template <class S, class E, class I>
void RewardRoadModel<S, E, I>::UpdateNotification() {
    _showNotification.Set(_currentEvent && !_persistence.HasVisitedBubbleNotification(_currentEvent->Id));
}

template <class S, class E, class I>
void RewardRoadModel<S, E, I>::UpdateFreeTiersClaimable() {
    const int level = _currentRewardLevel.Value();
    // INT_MAX is the starting value, before any event's level has been loaded; until then the flag
    // keeps its initial true.
    if (level == INT_MAX)
        return;
    const bool tierExists = _currentEvent && level >= 0 && level < static_cast<int>(_currentEvent->Rewards.size());
    _hasFreeTiersClaimable.Set(_isActive.Value() && tierExists &&
                               !_currentEvent->Rewards[static_cast<std::size_t>(level)].IsPurchase());
}

template <class S, class E, class I>
bool RewardRoadModel<S, E, I>::SetNextRewardLevel(int shownEventId) {
    // A panel that still shows an ended event, or the one before, must not pay again or into the next one.
    if (!_isActive.Value() || !_currentEvent || _currentEvent->Id != shownEventId)
        return false;
    SetLevelOf(_currentEvent->Id, _persistence.GetOfferRoadRewardLevel(_currentEvent->Id) + 1);
    return true;
}

// Saves the level for any event but publishes it only for the current one: a late delivery for
// event 3 while event 4 is current must not change the level on show.
template <class S, class E, class I>
void RewardRoadModel<S, E, I>::SetLevelOf(int eventId, int level) {
    _persistence.SetOfferRoadRewardLevel(eventId, level);
    if (_currentEvent && _currentEvent->Id == eventId)
        _currentRewardLevel.Set(level);
}

template <class S, class E, class I>
void RewardRoadModel<S, E, I>::InitiatePurchase(int tier) {
    if (!_currentEvent || tier < 0 || tier >= static_cast<int>(_currentEvent->Rewards.size()) ||
        !_currentEvent->Rewards[static_cast<std::size_t>(tier)].IsPurchase())
        return;
    const auto& entry = _currentEvent->Rewards[static_cast<std::size_t>(tier)];
    const std::string storeId = entry.StoreId;
    // The record is kept before the store is called, so that a delivery can find its event and
    // tier. The payouts are fixed here, so a later schedule does not change what was bought.
    _open.Start(storeId, {.StoreId = storeId, .EventId = _currentEvent->Id, .Tier = tier, .Payouts = PayoutsOf(entry)});
    _iap.InitiatePurchase(storeId);
}

template <class S, class E, class I>
std::optional<ItemList> RewardRoadModel<S, E, I>::TakeDeliveredTier() {
    // Emptied as it is read, so that a noted id counts for one delivery only.
    const std::string storeId = std::exchange(_delivering, {});
    // Taken out of the list before the grant, which a reentrant delivery could not take again.
    if (std::optional<RoadPurchaseSavegame> purchase = TakeKeptPurchase(_persistence.OpenPurchases(), storeId)) {
        // A purchase kept before its payouts were is paid as the schedule in force rebuilds its event.
        if (const std::optional<E> event = purchase->Payouts ? std::nullopt : EventById(purchase->EventId);
            event && purchase->Tier < static_cast<int>(event->Rewards.size()))
            purchase->Payouts = PayoutsOf(event->Rewards[static_cast<std::size_t>(purchase->Tier)]);
        if (purchase->Payouts) {
            // Never lowers the level: tier 2 delivered at level 2 gives 3, while at level 5 it
            // stays 5.
            SetLevelOf(purchase->EventId,
                       std::max(_persistence.GetOfferRoadRewardLevel(purchase->EventId), purchase->Tier + 1));
            return std::move(purchase->Payouts);
        }
    }
    // A purchase that was started elsewhere, as by a restore: the first store tier of it that lies ahead.
    if (!_currentEvent)
        return std::nullopt;
    for (int tier = std::max(0, _currentRewardLevel.Value()); tier < static_cast<int>(_currentEvent->Rewards.size());
         ++tier) {
        const auto& entry = _currentEvent->Rewards[static_cast<std::size_t>(tier)];
        if (entry.IsPurchase() && (storeId.empty() || entry.StoreId == storeId)) {
            SetLevelOf(_currentEvent->Id, tier + 1);
            return PayoutsOf(entry);
        }
    }
    return std::nullopt;
}

template <class S, class E, class I>
void RewardRoadModel<S, E, I>::SetHasSeenPanel() {
    if (_currentEvent)
        _persistence.SetHasSeenPanel(_currentEvent->Id);
}

template <class S, class E, class I>
void RewardRoadModel<S, E, I>::VisitBubbleNotification() {
    if (_currentEvent)
        _persistence.AddVisitedBubbleNotification(_currentEvent->Id);
}

template <class S, class E, class I>
bool RewardRoadModel<S, E, I>::CanDeliver(const std::string& storeId) const {
    // Products of other kinds pass at once; only this road's own wait for the schedule.
    return !IsOwnProduct(storeId) || this->IsScheduleKnown().Value();
}

// An id that the catalogue does not list counts as not this road's, so CanDeliver lets it through.
template <class S, class E, class I>
bool RewardRoadModel<S, E, I>::IsOwnProduct(const std::string& storeId) const {
    const IIapDefinitionData* const* entry = _catalogue.IapsByStoreIdDictionary().Find(storeId);
    return entry && (*entry)->IapType() == _productKind;
}

} // namespace brackwold
