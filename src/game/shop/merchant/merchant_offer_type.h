#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The period of one of the merchant's sets. Its number is also the key of the set's stored record.
NAMED_ENUM(MerchantOfferType, Daily, Weekly, Monthly);

inline constexpr MerchantOfferType MerchantPeriods[] = {MerchantOfferType::Daily, MerchantOfferType::Weekly,
                                                        MerchantOfferType::Monthly};

} // namespace brackwold
