#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "game/services/analytics/i_logged_days_tracking_model.h"

namespace brackwold {

class IAnalyticsPersistence;
class IClock;
class IDailyResetStrategy;
class ITimeProvider;

/// Counts the local days on which the game ran: one at a start on a new day, and one at each midnight passed while
/// it runs. The latest notice is replayed to whoever subscribes later.
class LoggedDaysTrackingModel final : public ILoggedDaysTrackingModel, public IInitializable {
public:
    void Initialize() override;

    Observable<Unit> OnLoggedDaysChanged() const override {
        return _hasChanged ? _changed.StartWith() : Observable<Unit>(_changed);
    }

private:
    void Login();

    const ITimeProvider& _time = Inject();
    const IClock& _clock = Inject();
    const IDailyResetStrategy& _dailyReset = Inject();
    IAnalyticsPersistence& _persistence = Inject();
    IDisposer& _disposer = Inject();
    Subject<Unit> _changed;
    bool _hasChanged = false;
};

} // namespace brackwold
