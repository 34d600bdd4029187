#pragma once

#include "base/reactive/reactive_property.h"
#include "base/records/named_enum.h"

namespace brackwold {

NAMED_ENUM(ReshuffleLevelUpType, NotAvailable, AvailableForAds, AvailableForGems, Free);

/// Whether the offer on screen can be replaced, and at what price.
class IReshuffleLevelUpModel {
public:
    virtual ~IReshuffleLevelUpModel() = default;

    virtual const ReactiveProperty<ReshuffleLevelUpType>& ReshuffleType() const = 0;
    /// In gems. It rises with each paid reshuffle of one level-up.
    virtual const ReactiveProperty<int>& ReshuffleCost() const = 0;
    virtual const ReactiveProperty<bool>& CanAffordForGems() const = 0;

    virtual void UseReshuffle() = 0;
    virtual void SetReshuffleAvailability(bool available) = 0;
    /// Begins a new level-up.
    virtual void ResetReshufflesCount() = 0;
};

} // namespace brackwold
