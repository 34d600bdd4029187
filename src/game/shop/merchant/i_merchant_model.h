#pragma once

#include "base/reactive/reactive_collection.h"
#include "base/reactive/reactive_property.h"
#include "game/shop/merchant/merchant_offer_type.h"

#include <vector>

namespace brackwold {

class IMerchantOfferModel;

/// The merchant's three sets: which one is shown, its offers and the time to its restock, and the loyalty track.
/// The model restocks each set at the start of its day, week or month of the server's time in the local zone.
class IMerchantModel {
public:
    using Offers = std::vector<IMerchantOfferModel*>;

    virtual ~IMerchantModel() = default;

    virtual void SetOfferType(MerchantOfferType offerType) = 0;
    /// Its subscribers already find the new set's offers in CurrentIapPackageModels.
    virtual const ReactiveProperty<MerchantOfferType>& CurrentType() const = 0;
    virtual const ReactiveProperty<double>& SecondsToReset() const = 0;
    virtual const ReactiveProperty<Offers>& CurrentIapPackageModels() const = 0;
    virtual const ReactiveProperty<int>& MerchantLoyaltyLevel() const = 0;
    virtual const ReactiveCollection<int>& MerchantLoyaltyLoyaltyCollected() const = 0;
};

} // namespace brackwold
