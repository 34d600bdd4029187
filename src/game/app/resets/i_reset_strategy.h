#pragma once

#include "base/reactive/reactive_property.h"
#include "base/time/date_only.h"

namespace brackwold {

/// Knows the boundaries of a day, week or month: local midnight, with weeks that begin on Monday.
class IResetStrategy {
public:
    virtual ~IResetStrategy() = default;

    /// Once for each boundary that passes while the game runs. For earlier ones, ask `ShouldReset` at the start.
    virtual Observable<Unit> OnReset() const = 0;
    virtual const ReactiveProperty<double>& SecondsToReset() const = 0;

    /// Whether a boundary lies between then and now. Never for a time in the future.
    virtual bool ShouldReset(DateTimeOffset previousDateTime) const = 0;
    virtual bool ShouldReset(DateOnly previousDate) const = 0;
};

/// These follow the device's clock.
class IDailyResetStrategy : public IResetStrategy {};
class IWeeklyResetStrategy : public IResetStrategy {};
class IMonthlyResetStrategy : public IResetStrategy {};

/// These follow the last time that the server sent, so setting the device's clock does not move them.
class IDailyServerLocalTimeResetStrategy : public IResetStrategy {};
class IWeeklyServerLocalTimeResetStrategy : public IResetStrategy {};
class IMonthlyServerLocalTimeResetStrategy : public IResetStrategy {};

} // namespace brackwold
