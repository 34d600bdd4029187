#pragma once

#include "base/lifetime/disposer.h"
#include "base/tasks/task.h"
#include "base/tasks/task_owner.h"
#include "game/devtools/cheat_container.h"

namespace brackwold {

class IBackendService;
class ICheatBossEventFeatureModel;
class IRandom;
class ISocialModel;

/// The boss event's online side: a random score for the player's group, and dummy players on the leaderboard.
class BossEventCheatContainer final : public CheatContainer, public TaskOwner {
public:
    static constexpr const char* KCategoryName = "Boss-Event";

    BossEventCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

private:
    Task<> RegisterPoints();

    IBackendService& _backend = Inject();
    ICheatBossEventFeatureModel& _bossEvent = Inject();
    ISocialModel& _social = Inject();
    IRandom& _random = Inject();
    TransientDisposer _transient{Disposer()};
};

} // namespace brackwold
