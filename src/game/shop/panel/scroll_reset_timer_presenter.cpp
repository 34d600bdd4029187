#include "game/shop/panel/scroll_reset_timer_presenter.h"

#include "base/time/i_clock.h"
#include "game/app/time/i_time_provider.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/shop/panel/timer_view.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

ScrollResetTimerPresenter::ScrollResetTimerPresenter(TimerView& view, IDisposer& disposer) {
    _equipmentModel.IsUnlocked().Subscribe([&view](bool unlocked) { view.SetActive(unlocked); }).AddTo(disposer);
    _timeProvider.OnUpdate()
        .Changes()
        .Subscribe([this, &view](const TimeData& frame) {
            const TimeSpan left = TimeSpan::FromTicks(TimeSpan::TicksPerDay) - _clock.ToLocal(frame.UtcNow).TimeOfDay();
            view.SetTimer(Formatter::ScrollsReshuffleInX(left));
        })
        .AddTo(disposer);
}

} // namespace brackwold
