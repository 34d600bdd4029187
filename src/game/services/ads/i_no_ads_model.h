#pragma once

#include "base/reactive/reactive_property.h"
#include "game/shop/iap/i_iap_persistence.h"

namespace brackwold {

/// Whether the player gets the rewards of ads without watching them: the no-ads purchase, or the trial day.
class INoAdsModel {
public:
    virtual ~INoAdsModel() = default;

    virtual const ReactiveProperty<bool>& NoAdsActive() const = 0;
    /// The purchase alone.
    virtual const ReactiveProperty<bool>& NoAdsIapEnabled() const = 0;
    /// While the trial waits in the inbox or runs.
    virtual const ReactiveProperty<bool>& ShowNoAdsTrial() const = 0;
    virtual const ReactiveProperty<NoAdsTrialState>& TrialState() const = 0;
    virtual const ReactiveProperty<double>& NoAdsTrialSecondsLeft() const = 0;
};

} // namespace brackwold
