#pragma once

#include "base/reactive/observable.h"

namespace brackwold {

/// Counts the days on which the game was played.
class ILoggedDaysTrackingModel {
public:
    virtual ~ILoggedDaysTrackingModel() = default;

    virtual Observable<Unit> OnLoggedDaysChanged() const = 0;
};

} // namespace brackwold
