#pragma once

#include "game/services/ads/ad_placement.h"
#include "game/shop/merchant/merchant_offer_type.h"

#include <string>

namespace brackwold {

namespace MerchantOfferTypeExtensions {

/// "Daily deals" and its like, in the current language.
std::string GetLocalizedName(MerchantOfferType offerType);
/// Each set's free reward has a placement of its own.
AdPlacement ToAdPlacement(MerchantOfferType offerType);

} // namespace MerchantOfferTypeExtensions

} // namespace brackwold
