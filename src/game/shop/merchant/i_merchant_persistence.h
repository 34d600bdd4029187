#pragma once

#include "base/reactive/reactive_collection.h"
#include "base/reactive/reactive_property.h"
#include "base/time/date_only.h"
#include "game/shop/merchant/merchant_offer_type.h"

#include <optional>
#include <string>

namespace brackwold {

/// The merchant's stored state. The offers record their purchases here, the free reward its flag, the loyalty
/// track its claims; the merchant model restocks the sets. None of these check: their callers do.
class IMerchantPersistence {
public:
    virtual ~IMerchantPersistence() = default;

    /// Also raises the loyalty level by one.
    virtual void AddMerchantOfferBought(MerchantOfferType offerType, int offerId) = 0;
    /// The ids bought in the current periods of all three sets: daily, then weekly, then monthly.
    virtual const ReactiveCollection<int>& MerchantOffersBought() const = 0;
    virtual const ReactiveProperty<bool>& AdWatched(MerchantOfferType offerType) const = 0;
    virtual const ReactiveProperty<int>& MerchantLoyaltyLevel() const = 0;
    virtual const ReactiveCollection<int>& MerchantLoyaltyLoyaltyCollected() const = 0;
    virtual void SetAdWatched(MerchantOfferType offerType) = 0;
    /// Restocks the set: nothing bought, the free reward back, and the local date of the time stamped.
    virtual void Reset(MerchantOfferType offerType, DateTimeOffset dateTimeOffset) = 0;
    virtual DateOnly LastResetDate(MerchantOfferType offerType) const = 0;
    virtual void CollectLoyaltyLevel(int level) = 0;
    /// A purchase of a set that has restocked since it was begun: it raises the loyalty level by one and marks no offer
    /// of the new period bought.
    virtual void AddPurchaseOfEndedPeriod() = 0;
    /// Keeps the restock date of the set that a purchase of the store id is begun in, until it is taken; a later one
    /// replaces it.
    virtual void KeepOpenPurchase(const std::string& storeId, DateOnly periodStart) = 0;
    virtual std::optional<DateOnly> TakeOpenPurchase(const std::string& storeId) = 0;
};

} // namespace brackwold
