/*
 * Reports a constant zero for claimed event rewards, so code that reads or observes the count has
 * a property to work with. It is registered for the savegame scope through a static object.
 */
#include "base/inject/container.h"
#include "game/modes/dungeon/i_time_limited_event_rewards_model.h"
#include "game/pending/pending_installer.h"

namespace brackwold {

namespace {

class NoEventRewards final : public ITimeLimitedEventRewardsModel {
public:
    const ReactiveProperty<int>& RewardsClaimed() const override { return ZeroIntProperty(); }
};

const Pending standIns(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoEventRewards, ITimeLimitedEventRewardsModel>();
});

} // namespace

} // namespace brackwold
