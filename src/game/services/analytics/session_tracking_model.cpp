/*
 * Decides when a stay in the game counts as a new session. Launch and resume both go through
 * OnPause(false), which starts a countdown; its expiry calls Return, where the time since the
 * saved anchor is compared with the time-out.
 */
#include "game/services/analytics/session_tracking_model.h"

#include "game/app/time/i_dispatcher.h"
#include "game/app/time/i_time_provider.h"
#include "game/persistence/i_savegame_service.h"
#include "game/services/analytics/analytics_persistence.h"
#include "game/services/analytics/i_analytics_service.h"

namespace brackwold {

void SessionTrackingModel::Initialize() {
    _returnTimer.OnExpire().Subscribe([this](Unit) { Return(); }).AddTo(_disposer);
    _dispatcher.OnApplicationPause().Subscribe([this](bool paused) { OnPause(paused); }).AddTo(_disposer);
    _savegames.OnBeforeSave().Subscribe([this](Unit) { UpdateTimeout(); }).AddTo(_disposer);
    // Last, so that the timer's listener is in place before the timer can start.
    OnPause(false);
}

void SessionTrackingModel::OnPause(bool paused) {
    _returnTimer.Cancel();
    if (paused) {
        // Before the flag is cleared, or UpdateTimeout would do nothing.
        UpdateTimeout();
        _isInSession = false;
    } else if (_persistence.SessionNumber().Value() == 0) {
        Return();
    } else {
        _returnTimer.StartFromNow(_config.SessionMinTimeInSeconds);
    }
}

void SessionTrackingModel::Return() {
    const DateTimeOffset now = _time.UtcNow();
    // The device's clock went back.
    if (_persistence.SessionTimeoutStartedUtc() > now)
        _persistence.SetSessionTimeoutStartedUtc(now);
    const double minutesAway = (now - _persistence.SessionTimeoutStartedUtc()).TotalMinutes();
    if (minutesAway >= _config.SessionTimeoutInMinutes) {
        ReactiveProperty<int>& number = _persistence.SessionNumber();
        // Raised first, because the session event reads this number.
        number.Set(number.Value() + 1);
        _analytics.TrackSessionStart();
    }
    _isInSession = true;
    UpdateTimeout();
}

void SessionTrackingModel::UpdateTimeout() {
    // A save during the countdown must not move the anchor, or the absence would be measured as
    // almost nothing.
    if (_isInSession)
        _persistence.SetSessionTimeoutStartedUtc(_time.UtcNow());
}

} // namespace brackwold
