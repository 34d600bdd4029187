#pragma once

#include "base/reactive/reactive_property.h"
#include "base/time/date_only.h"

namespace brackwold {

/// The login streak's section, for its two models. The dates are read and written straight in the record.
class ILoginStreakPersistence {
public:
    virtual ~ILoginStreakPersistence() = default;

    virtual ReactiveProperty<int>& LastClaimedDayNumber() = 0;
    virtual ReactiveProperty<bool>& IsActive() = 0;
    virtual DateOnly LoginStreakStartDate() const = 0;
    virtual void SetLoginStreakStartDate(DateOnly date) = 0;
    virtual ReactiveProperty<int>& HighestClaimedStreakNumber() = 0;
    virtual ReactiveProperty<int>& DaysPurchasedToday() = 0;
    virtual ReactiveProperty<int>& DaysPurchasedTotal() = 0;
    virtual DateOnly LoginStreakLastPurchasedDate() const = 0;
    virtual void SetLoginStreakLastPurchasedDate(DateOnly date) = 0;
    virtual ReactiveProperty<int>& EarlyLoginStreakIndex() = 0;
    virtual DateOnly LastEarlyLoginStreakClaimDate() const = 0;
    virtual void SetLastEarlyLoginStreakClaimDate(DateOnly date) = 0;
};

} // namespace brackwold
