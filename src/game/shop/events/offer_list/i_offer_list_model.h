#pragma once

#include "base/reactive/observable.h"
#include "base/reactive/reactive_property.h"
#include "game/shop/events/offer_list/offer_list_config.h"

#include <optional>
#include <string>

namespace brackwold {

/// The offer list: while its event runs, offers with stocks for the event, one ad offer and purchase bonuses by the
/// count of offers bought. Every count is kept by the event's list id, so a new event starts from zero.
class IOfferListModel {
public:
    virtual ~IOfferListModel() = default;

    virtual int OfferBought(int offerId) const = 0;
    virtual void IncreaseOfferBought(int offerId) = 0;
    virtual bool ShouldShowPopup() const = 0;
    /// Of the current event; empty without one.
    virtual OrderedDictionary<int, OfferListEntry> Offers() const = 0;
    virtual const ReactiveProperty<bool>& ShowNotification() const = 0;
    virtual int TotalPurchases() const = 0;
    virtual const std::vector<OfferListPurchaseBonusEntry>& PurchaseBonuses() const = 0;
    virtual int ReceivedPurchaseBonuses() const = 0;
    virtual Observable<Unit> OnOfferBought() const = 0;
    virtual const ItemList& AdOfferPayouts() const = 0;
    virtual bool HasWatchedAd() const = 0;
    virtual void SetHasWatchedAd(bool watched) = 0;
    virtual void SetPanelSeen() = 0;
    virtual void VisitBubbleNotification() = 0;
    /// Pays bonus i, once, only when it is claimable, and counts it in the same transaction.
    virtual ItemList ClaimPurchaseBonus(int bonusIndex) = 0;
    /// Bonuses go in order: bonus i once i have been claimed and the purchases reach its count.
    virtual bool CanClaimPurchaseBonus(int bonusIndex) const = 0;
    virtual const std::string& Id() const = 0;
    virtual const std::optional<OfferListEvent>& CurrentEvent() const = 0;
    virtual const ReactiveProperty<bool>& IsActive() const = 0;
    virtual const ReactiveProperty<double>& SecondsLeft() const = 0;
    /// Starts the store purchase of an offer of the current list, and keeps the list with it: a delivery after the
    /// list has ended still pays and counts in it.
    virtual void KeepPurchase(const std::string& storeId) = 0;
    /// While a list's product is being delivered, the list it was bought in; else none.
    virtual const std::optional<OfferListEvent>& DeliveringEvent() const = 0;
    /// Right before a list's product is granted.
    virtual Observable<Unit> OnDelivering() const = 0;
};

/// What an offer of the list has besides all that the shop's offers have: its stock in the current event.
class IOfferListOfferModel {
public:
    virtual ~IOfferListOfferModel() = default;

    virtual const ReactiveProperty<int>& Stock() const = 0;
};

/// Opens the offer list's panel, for the bubble and the inbox.
class IOfferListPanelTrigger {
public:
    virtual ~IOfferListPanelTrigger() = default;

    virtual void ShowPanel() = 0;
};

} // namespace brackwold
