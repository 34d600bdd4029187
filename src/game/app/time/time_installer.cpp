#include "game/app/time/time_installer.h"

#include "base/inject/container.h"
#include "game/app/time/countdown_timer.h"
#include "game/app/time/dispatcher.h"
#include "game/app/time/time_provider.h"

namespace brackwold {

void InstallTime(Container& container) {
    container.BindInterfacesAsSingleTo<Dispatcher, IDispatcher>().NonLazy();
    container.BindInterfacesAsSingleTo<TimeProvider, ITimeProvider>();
    container.BindFactory<ICountdownTimerFactory, CountdownTimer>();
}

} // namespace brackwold
