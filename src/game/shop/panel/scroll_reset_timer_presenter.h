#pragma once

#include "game/app/time/i_countdown_timer.h"

namespace brackwold {

class IClock;
class IEquipmentModel;
class ITimeProvider;
class TimerView;

/// Counts down to the device's next local midnight, when the scroll packages change their kind. The label shows
/// while equipment is open. It changes once a second; a new local day, which a clock set back also brings, counts
/// again from the time of day.
class ScrollResetTimerPresenter final {
public:
    ScrollResetTimerPresenter(TimerView& view, IDisposer& disposer);

private:
    void CountToMidnight();

    ITimeProvider& _timeProvider = Inject();
    IEquipmentModel& _equipmentModel = Inject();
    IClock& _clock = Inject();
    ICountdownTimerFactory& _timers = Inject();
    ICountdownTimer* _midnight = nullptr;
};

using IScrollResetTimerPresenterFactory = IFactory<ScrollResetTimerPresenter&, TimerView&, IDisposer&>;

} // namespace brackwold
