#include "game/app/time/time_installer.h"

#include "base/inject/container.h"
#include "game/app/time/countdown_timer.h"
#include "game/app/time/dispatcher.h"
#include "game/app/time/time_provider.h"
#include "game/app/time/timer_schedule.h"

namespace brackwold {

void InstallTime(Container& container) {
    container.BindInterfacesAsSingleTo<Dispatcher, IDispatcher>().NonLazy();
    container.BindInterfacesAsSingleTo<TimeProvider, ITimeProvider>();
    // Made at the start, so that the timers hear each record right after the calendar, before the rest of the game.
    container.BindInterfacesAsSingleTo<TimerSchedule>().NonLazy();
    container.BindFactory<ICountdownTimerFactory, CountdownTimer>();
}

} // namespace brackwold
