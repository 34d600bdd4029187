#include "base/inject/container.h"
#include "game/modes/dungeon/i_time_limited_event_rewards_model.h"
#include "game/pending/pending_installer.h"
#include "game/services/analytics/i_logged_days_tracking_model.h"

namespace brackwold {

namespace {

class NoEventRewards final : public ITimeLimitedEventRewardsModel {
public:
    const ReactiveProperty<int>& RewardsClaimed() const override { return ZeroIntProperty(); }
};

class NoLoggedDays final : public ILoggedDaysTrackingModel {
public:
    Observable<Unit> OnLoggedDaysChanged() const override { return {}; }
};

const Pending standIns(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoEventRewards, ITimeLimitedEventRewardsModel>();
    container.BindInterfacesAsSingleTo<NoLoggedDays, ILoggedDaysTrackingModel>();
});

} // namespace

} // namespace brackwold
