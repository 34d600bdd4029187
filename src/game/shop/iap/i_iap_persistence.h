#pragma once

#include "base/time/date_time_offset.h"

#include <string>

namespace brackwold {

/// The record of what the player has bought for real money.
class IIapPersistence {
public:
    virtual ~IIapPersistence() = default;

    virtual void AddPurchasedIap(const std::string& storeId, DateTimeOffset time) = 0;
};

} // namespace brackwold
