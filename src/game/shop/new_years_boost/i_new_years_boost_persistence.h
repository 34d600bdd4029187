/*
 * Gives out the boost's stored values as writable reactive references, so the same object serves
 * for watching and for changing; the interface itself sets no rule on when a value may change.
 */
#pragma once

#include "base/reactive/reactive_collection.h"
#include "base/reactive/reactive_property.h"
#include "game/shop/new_years_boost/new_years_boost_state.h"

namespace brackwold {

class INewYearsBoostPersistence {
public:
    virtual ~INewYearsBoostPersistence() = default;

    virtual ReactiveProperty<NewYearsBoostState>& State() = 0;
    virtual ReactiveProperty<bool>& IsNewYearsBoostPurchased() = 0;
    virtual ReactiveProperty<bool>& HasVisitedInitialBubbleNotification() = 0;
    virtual ReactiveCollection<int>& NewYearsBoostChapterRewardsClaimed() = 0;
    virtual ReactiveProperty<int>& ChapterOffsetStart() = 0;
};

} // namespace brackwold
