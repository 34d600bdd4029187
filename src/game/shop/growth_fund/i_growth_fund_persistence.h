/*
 * Hands out the fund's stored state as mutable references, through which callers both observe and
 * change it.
 */
#pragma once

#include "base/reactive/reactive_collection.h"
#include "base/reactive/reactive_property.h"

namespace brackwold {

class IGrowthFundPersistence {
public:
    virtual ~IGrowthFundPersistence() = default;

    virtual ReactiveProperty<bool>& IsGrowthFundPurchased() = 0;
    virtual ReactiveProperty<bool>& HasVisitedInitialBubbleNotification() = 0;
    // Holds chapter numbers, not positions in the reward list.
    virtual ReactiveCollection<int>& GrowthFundChapterRewardsClaimed() = 0;
};

} // namespace brackwold
