#include "game/services/analytics/logged_days_tracking_model.h"

#include "base/time/i_clock.h"
#include "game/app/resets/i_reset_strategy.h"
#include "game/app/time/i_time_provider.h"
#include "game/services/analytics/i_analytics_persistence.h"

namespace brackwold {

void LoggedDaysTrackingModel::Initialize() {
    // A midnight passed again, after the clock was set back across it and the game started anew, is of a day that
    // was counted already.
    const auto loginIfNewDay = [this] {
        if (_dailyReset.ShouldReset(_persistence.LoggedStartedUtc()))
            Login();
    };
    loginIfNewDay();
    _dailyReset.OnReset().Subscribe(loginIfNewDay).AddTo(_disposer);
}

void LoggedDaysTrackingModel::Login() {
    ReactiveProperty<int>& days = _persistence.LoggedDays();
    days.Set(days.Value() + 1);
    _persistence.SetLoggedStartedUtc(_clock.ToLocal(_time.UtcNow()));
    _hasChanged = true;
    _changed.OnNext();
}

} // namespace brackwold
