#pragma once

#include "base/reactive/reactive_property.h"
#include "game/economy/item_dto.h"

namespace brackwold {

/// The free reward of each of the merchant's sets, granted once a period for an ad, or at once without ads. What it
/// shows and grants follows the set on show.
class IMerchantAdModel {
public:
    virtual ~IMerchantAdModel() = default;

    /// Refused, with an error logged, once the set's reward was taken this period.
    virtual void GiveFreeReward() = 0;
    /// The current set's reward, scaled to the player's progress.
    virtual const ReactiveProperty<ItemList>& CurrentPayout() const = 0;
    /// The current set's reward was taken this period.
    virtual const ReactiveProperty<bool>& AdWatched() const = 0;
    virtual const ReactiveProperty<bool>& IsAnyAdAvailable() const = 0;
    virtual const ReactiveProperty<bool>& IsDailyAdAvailable() const = 0;
    virtual const ReactiveProperty<bool>& IsWeeklyAdAvailable() const = 0;
    virtual const ReactiveProperty<bool>& IsMonthlyAdAvailable() const = 0;
};

} // namespace brackwold
