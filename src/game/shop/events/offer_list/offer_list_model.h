/*
 * Declares the model that serves the offer list to the shop, reports its state as an event, and
 * controls when its store products are delivered. The schedule base calls the private
 * initialisers, which lead to Evaluate; that sets the current event and the flags the rest reads.
 * For a purchase the order is KeepPurchase, CanDeliver, OnDelivering and then IncreaseOfferBought,
 * with the delivering list held between the last two.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "base/reactive/subject.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/modes/events/i_event_state.h"
#include "game/online/schedule/schedule_override.h"
#include "game/services/purchases/i_purchase_delivery_gate.h"
#include "game/services/purchases/open_purchases.h"
#include "game/shop/events/offer_list/i_offer_list_model.h"
#include "game/shop/events/offer_list/offer_list_persistence.h"

namespace brackwold {

class IDispatcher;
class IIapCatalogue;
class IPlatformProvider;
class IProgressPersistence;
class IServerTimeProvider;
class ITransactionProcessor;

/// The schedule in force, ahead of the model's base, which is built over it.
struct OfferListScheduleHolder {
    IOverrideableConfigBase<OfferListScheduleConfig>& _schedule = Inject();
};

/// Runs the offer list from its operators' schedule, whose last bundle is kept for the next launch. The event runs
/// after its start and before its end, judged at each new server time, return from the background and new schedule,
/// for players whose highest normal chapter reached its own.
class OfferListModel final : private OfferListScheduleHolder,
                             public OverrideableModelBase<OfferListScheduleConfig>,
                             public IOfferListModel,
                             public IEventState,
                             public IPurchaseDeliveryGate {
public:
    static constexpr const char* CacheKey = "OfferList.Schedule";

    // Bases are built in the order they are listed. The holder must stay first, or the schedule
    // reference would be passed on before it is set.
    OfferListModel() : OverrideableModelBase(_schedule, "OfferListScheduleConfig") {}

    int OfferBought(int offerId) const override;
    void IncreaseOfferBought(int offerId) override;
    bool ShouldShowPopup() const override;
    OrderedDictionary<int, OfferListEntry> Offers() const override;
    const ReactiveProperty<bool>& ShowNotification() const override { return _showNotification; }
    int TotalPurchases() const override;
    const std::vector<OfferListPurchaseBonusEntry>& PurchaseBonuses() const override;
    int ReceivedPurchaseBonuses() const override;
    Observable<Unit> OnOfferBought() const override { return _onOfferBought; }
    const ItemList& AdOfferPayouts() const override;
    bool HasWatchedAd() const override;
    void SetHasWatchedAd(bool watched) override;
    void SetPanelSeen() override;
    void VisitBubbleNotification() override;
    ItemList ClaimPurchaseBonus(int bonusIndex) override;
    bool CanClaimPurchaseBonus(int bonusIndex) const override;
    const std::string& Id() const override;
    const std::optional<OfferListEvent>& CurrentEvent() const override { return _current; }

    // The method hides the type of the same name inside the class, hence the qualified names.
    brackwold::EventId EventId() const override { return brackwold::EventId::OfferList; }
    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    const ReactiveProperty<bool>& IsActive() const override { return _isActive; }
    const ReactiveProperty<double>& SecondsLeft() const override { return _timer.SecondsLeft(); }
    // Gives 0 without a current event, so it does not by itself mean that the list is unlocked;
    // IsUnlocked is false then.
    int UnlockChapter() const override { return _current ? _current->List.MinChapter : 0; }

    /// A list offer's payout is the schedule's: its delivery waits for the schedule.
    bool CanDeliver(const std::string& storeId) const override;
    // Tied to the same property that CanDeliver reads, so a delivery held back can be tried again
    // once the schedule is known.
    Observable<Unit> OnCanDeliverChanged() const override { return IsScheduleKnown().Changes().AsUnit(); }
    // This overload is the gate's call that a delivery begins; the one without a parameter is the
    // signal that it sends on to the offers.
    void OnDelivering(const std::string& storeId) override;
    void KeepPurchase(const std::string& storeId) override;
    const std::optional<OfferListEvent>& DeliveringEvent() const override { return _delivering; }
    Observable<Unit> OnDelivering() const override { return _onDelivering; }

private:
    std::string RemoteScheduleKey() const override;
    void InitializeFeature() override;
    void InitializeEvents() override;
    const char* EntryCacheKey() const override { return CacheKey; }

    void Evaluate();
    void UpdateNotification();
    bool IsOwnOffer(const std::string& storeId) const;
    std::optional<OfferListEvent> ListItWasBoughtIn(const OfferListPurchaseSavegame& kept) const;

    const IServerTimeProvider& _serverTime = Inject();
    IDispatcher& _dispatcher = Inject();
    IProgressPersistence& _progress = Inject();
    const IPlatformProvider& _platform = Inject();
    ITransactionProcessor& _transactions = Inject();
    const IIapCatalogue& _catalogue = Inject();
    OfferListPersistence& _persistence = Inject();
    ICountdownTimerFactory& _timers = Inject();
    // Created from the factory in the member above, so the two must keep this order.
    ICountdownTimer& _timer = _timers.Create(TimeType::Real, Disposer());
    ReactiveProperty<bool> _showNotification{false};
    ReactiveProperty<bool> _isActive{false};
    ReactiveProperty<bool> _isUnlocked{false};
    // Set by Evaluate alone. It may hold an event that is not running, so its presence does not
    // mean that the list is active.
    std::optional<OfferListEvent> _current;
    // Filled when a delivery begins and emptied when its purchase is counted. Left in place, it
    // would draw a later purchase's count to the wrong list.
    std::optional<OfferListEvent> _delivering;
    Subject<Unit> _onDelivering;
    Subject<Unit> _onOfferBought;
    // Holds what InitializeEvents subscribes, apart from the subscriptions that last as long as
    // the model.
    TransientDisposer _transientDisposer{Disposer()};
    IIapService& _iap = Inject();
    // Uses the store service above, so it must be declared after it. The first function limits it
    // to the list's own products; the second fetches the saved records at each use instead of
    // keeping a reference to them.
    OpenPurchases<OfferListPurchaseSavegame> _open{
        _iap, Disposer(), [this](const std::string& storeId) { return IsOwnOffer(storeId); },
        [this]() -> std::vector<OfferListPurchaseSavegame>& { return _persistence.OpenPurchases(); }};
};

} // namespace brackwold
