#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

/// The run of days on which the player has come back.
class ILoginStreakModel {
public:
    virtual ~ILoginStreakModel() = default;

    virtual const ReactiveProperty<bool>& IsActive() const = 0;
    virtual const ReactiveProperty<int>& CurrentStreakDays() const = 0;
    /// A fraction.
    virtual const ReactiveProperty<double>& CurrentCoinBonus() const = 0;
};

} // namespace brackwold
