/*
 * Registers six reset strategies, pairing day, week and month with the device's clock and with the
 * server's time. One template adapts a watch to the interface that callers ask for, so each watch
 * class serves three periods through its constructor argument. Creating a strategy builds its
 * watch, but the watch listens for time only after `Initialize`.
 */
#include "game/app/resets/reset_strategy_installer.h"

#include "base/inject/container.h"
#include "game/app/resets/device_reset_watch.h"
#include "game/app/resets/i_reset_strategy.h"
#include "game/app/resets/server_reset_watch.h"

namespace brackwold {

namespace {

/// A watch under the interface that names its period and its clock.
template <class Interface, class Watch>
class ResetStrategy final : public Interface, public IInitializable {
public:
    explicit ResetStrategy(ResetPeriod period) : _watch(period) {}

    void Initialize() override { _watch.Start(); }
    Observable<Unit> OnReset() const override { return _watch.OnReset(); }
    const ReactiveProperty<double>& SecondsToReset() const override { return _watch.SecondsToReset(); }
    bool ShouldReset(DateTimeOffset previous) const override { return _watch.ShouldReset(previous); }
    bool ShouldReset(DateOnly previous) const override { return _watch.ShouldReset(previous); }

private:
    // Held by value, so the watch lives exactly as long as the strategy that forwards to it.
    Watch _watch;
};

// The interface is the type that callers inject and the watch decides the clock, so two strategies
// of the same period stay separate bindings.
template <class Interface, class Watch>
void BindStrategy(Container& container, ResetPeriod period) {
    container.BindInterfacesAsSingleTo<ResetStrategy<Interface, Watch>, Interface>(period);
}

} // namespace

void InstallResetStrategies(Container& container) {
    BindStrategy<IDailyResetStrategy, DeviceResetWatch>(container, ResetPeriod::Day);
    BindStrategy<IWeeklyResetStrategy, DeviceResetWatch>(container, ResetPeriod::Week);
    BindStrategy<IMonthlyResetStrategy, DeviceResetWatch>(container, ResetPeriod::Month);
    BindStrategy<IDailyServerLocalTimeResetStrategy, ServerResetWatch>(container, ResetPeriod::Day);
    BindStrategy<IWeeklyServerLocalTimeResetStrategy, ServerResetWatch>(container, ResetPeriod::Week);
    BindStrategy<IMonthlyServerLocalTimeResetStrategy, ServerResetWatch>(container, ResetPeriod::Month);
}

} // namespace brackwold
