#pragma once

#include "base/reactive/reactive_property.h"
#include "game/economy/item_dto.h"

namespace brackwold {

/// Energy for an ad, a few times a day, or for gems, at a price that rises with each purchase of the day.
class IEnergyRefillModel {
public:
    virtual ~IEnergyRefillModel() = default;

    virtual const ReactiveProperty<int>& AdRefillsDoneToday() const = 0;
    virtual int MaxAdRefillPerDay() const = 0;
    virtual const ReactiveProperty<bool>& CanRefillWithAd() const = 0;
    virtual const ReactiveProperty<bool>& NoAdsEnabled() const = 0;
    /// For when the ad has been watched.
    virtual void GiveAdRewardRefill() = 0;

    virtual const ReactiveProperty<ItemDto>& RefillWithGemsPayment() const = 0;
    virtual bool CanRefillWithGems() const = 0;
    virtual void PurchaseRefillWithGems() = 0;
};

} // namespace brackwold
