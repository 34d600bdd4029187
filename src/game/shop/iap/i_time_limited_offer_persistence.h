#pragma once

#include "base/reactive/reactive_property.h"
#include "game/shop/iap/progression_offer_state.h"

namespace brackwold {

/// The course of every timed offer, by catalogue id. An id that was never written reads as undiscovered.
class ITimeLimitedOfferPersistence {
public:
    virtual ~ITimeLimitedOfferPersistence() = default;

    /// The earliest time there is when the offer never started.
    virtual DateTimeOffset GetStartTime(int iapId) const = 0;
    /// The same property on every call for an id. Setting it stores the state.
    virtual ReactiveProperty<ProgressionOfferState>& GetStateProperty(int iapId) = 0;
    /// Stores now as the start, then the state InProgress, so that whoever hears of it reads the new start.
    virtual void StartFromNow(int iapId) = 0;
};

} // namespace brackwold
