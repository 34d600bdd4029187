/*
 * Shares date comparison and boundary arithmetic between watches that differ in their source of
 * time. A derived class supplies `Now` and the countdown, and decides when to call `Announce`.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/reactive/reactive_property.h"
#include "game/app/resets/reset_period.h"

namespace brackwold {

class IClock;

/// Watches one kind of period go by on some clock, and announces each new one.
class ResetWatch {
public:
    explicit ResetWatch(ResetPeriod period) : _period(period) {}
    virtual ~ResetWatch() = default;

    virtual void Start() = 0;
    virtual const ReactiveProperty<double>& SecondsToReset() const = 0;

    Observable<Unit> OnReset() const { return _reset; }
    bool ShouldReset(DateTimeOffset previous) const { return ShouldReset(LocalDateOf(previous)); }
    bool ShouldReset(DateOnly previous) const;

protected:
    // Must not be called from this class's constructor, where the derived override is not yet in
    // place.
    virtual DateTimeOffset Now() const = 0;

    ResetPeriod Period() const { return _period; }
    DateOnly LocalDateOf(DateTimeOffset time) const;
    double SecondsToBoundary() const;
    void Announce() { _reset.OnNext(); }

private:
    IClock& _clock = Inject();
    ResetPeriod _period;
    Subject<Unit> _reset;
};

} // namespace brackwold
