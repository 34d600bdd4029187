#pragma once

#include "base/reactive/observable.h"

namespace brackwold {

/// The medals that a league-event run passes by its kills. Inert in runs of other modes.
class ITimeLimitedEventTierReachedModel {
public:
    virtual ~ITimeLimitedEventTierReachedModel() = default;

    /// Medal indices, Iron 0, as the run passes them.
    virtual Observable<int> TierReached() const = 0;
    /// More than three medals passed in this run.
    virtual bool MaxTierReached() const = 0;
};

} // namespace brackwold
