/*
 * Keeps a label counting down to the next day. One timer feeds the label, and both its expiry and
 * a change of local date start it again from the current time.
 */
#include "game/shop/panel/scroll_reset_timer_presenter.h"

#include "game/app/resets/reset_period.h"
#include "game/app/time/i_time_provider.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/shop/panel/timer_view.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

ScrollResetTimerPresenter::ScrollResetTimerPresenter(TimerView& view, IDisposer& disposer)
    : _midnight(&_timers.Create(TimeType::Real, disposer)) {
    // The subscriptions hold the view by reference, so it must live as long as the disposer keeps
    // them.
    _equipmentModel.IsUnlocked().Subscribe([&view](bool unlocked) { view.SetActive(unlocked); }).AddTo(disposer);
    _midnight->SecondsLeft()
        .Subscribe(
            [&view](double seconds) { view.SetTimer(Formatter::ScrollsReshuffleInX(TimeSpan::FromSeconds(seconds))); })
        .AddTo(disposer);
    // Without this the countdown would stop at its first midnight.
    _midnight->OnExpire().Subscribe([this] { CountToMidnight(); }).AddTo(disposer);
    _timeProvider.LocalDateOnly().Changes().Subscribe([this] { CountToMidnight(); }).AddTo(disposer);
    CountToMidnight();
}

void ScrollResetTimerPresenter::CountToMidnight() {
    // Measured afresh from the current time at each start, so an earlier countdown leaves no error
    // behind.
    _midnight->StartFromNow(SecondsToNextPeriod(ResetPeriod::Day, _clock, _timeProvider.UtcNow()));
}

} // namespace brackwold
