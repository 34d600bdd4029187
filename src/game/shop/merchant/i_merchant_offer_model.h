#pragma once

#include "game/shop/merchant/merchant_offer_type.h"
#include "game/shop/packages/i_iap_package_model.h"

namespace brackwold {

/// A merchant offer (kind 15): its set follows from its catalogue id, and it counts as bought until its set restocks.
class IMerchantOfferModel : public virtual IIapPackageModel {
public:
    virtual brackwold::MerchantOfferType MerchantOfferType() const = 0;
    virtual const ReactiveProperty<bool>& IsBought() const = 0;
};

} // namespace brackwold
