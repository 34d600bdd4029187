#pragma once

#include "base/reactive/reactive_property.h"
#include "base/records/named_enum.h"
#include "base/time/date_time_offset.h"
#include "game/shop/iap/i_bubble_notification_persistence.h"

#include <string>

namespace brackwold {

/// The free day without ads that a savegame is offered once, through the inbox.
NAMED_ENUM(NoAdsTrialState, WaitingForTrial, AddedToInbox, Running, Expired);

/// The record of what the player has bought for real money. It also keeps which offers' bubbles were visited.
class IIapPersistence : public IBubbleNotificationPersistence<int> {
public:
    /// One more purchase of the catalogue entry of that store id, at that server time. The processor of
    /// transactions calls it for each purchase that it grants.
    virtual void AddPurchasedIap(const std::string& storeId, DateTimeOffset time) = 0;
    /// 0 when never bought.
    virtual const ReactiveProperty<int>& GetPurchasedAmount(int iapId) = 0;
    /// The earliest time there is when never bought.
    virtual const ReactiveProperty<DateTimeOffset>& GetLastPurchaseDate(int iapId) = 0;
    virtual const ReactiveProperty<bool>& NoAdsEnabled() const = 0;
    virtual const ReactiveProperty<brackwold::NoAdsTrialState>& NoAdsTrialState() const = 0;
    virtual DateTimeOffset NoAdsTrialExpiresAt() const = 0;
    virtual ReactiveProperty<int>& EurValueSpent() = 0;
    virtual ReactiveProperty<int>& DailyRewardsCollected() = 0;
    virtual DateTimeOffset LastDailyRewardCollectedUtc() const = 0;
    virtual void SetLastDailyRewardCollectedUtc(DateTimeOffset time) = 0;
    /// Ends a trial and turns the ads off for good.
    virtual void EnableNoAds() = 0;
    /// Turns the ads on again, and lets the no-ads offer be bought again.
    virtual void ClearNoAds() = 0;
    virtual void AddNoAdsTrialToInbox() = 0;
    /// Starts the day without ads, if it waits in the inbox and ads are not off already.
    virtual void EnableNoAdsTrial() = 0;
    virtual void ClearNoAdsTrial() = 0;
    /// The value is a number as text. A document already delivered changes nothing.
    virtual void AddDeliveredWebPurchase(const std::string& documentId, const std::string& value) = 0;

    /// Whether the store's transaction was granted already.
    virtual bool WasTransactionGranted(const std::string& transactionId) const = 0;
    /// Remembers a granted transaction. The processor of transactions calls it beside `AddPurchasedIap`.
    virtual void AddGrantedTransaction(const std::string& transactionId) = 0;
};

} // namespace brackwold
