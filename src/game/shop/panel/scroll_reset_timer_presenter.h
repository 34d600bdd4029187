#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class IClock;
class IEquipmentModel;
class ITimeProvider;
class TimerView;

/// Counts down to the device's next local midnight, when the scroll packages change their kind. The label shows
/// while equipment is open.
class ScrollResetTimerPresenter final {
public:
    ScrollResetTimerPresenter(TimerView& view, IDisposer& disposer);

private:
    ITimeProvider& _timeProvider = Inject();
    IEquipmentModel& _equipmentModel = Inject();
    IClock& _clock = Inject();
};

using IScrollResetTimerPresenterFactory = IFactory<ScrollResetTimerPresenter&, TimerView&, IDisposer&>;

} // namespace brackwold
