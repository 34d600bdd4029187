#pragma once

#include "base/lifetime/disposer.h"
#include "base/tasks/task.h"
#include "base/tasks/task_owner.h"
#include "game/devtools/cheat_container.h"

namespace brackwold {

class IBackendService;
class IBossEventConfig;
class IBossEventFeatureModel;
class IBossEventFeaturePersistence;
class ICheatBackendService;
class ICheatBossEventFeatureModel;
class IEmbeddedOperatorRights;
class IRandom;
class ISceneManagementService;
class ISocialModel;

/// The boss event's online side: the player's league and score in his group, a random score, and dummy players on the
/// leaderboard. The league and the cleared score change the service's records through its developers' function, which
/// the service grants only to an operator in the development environment.
class BossEventCheatContainer final : public CheatContainer, public TaskOwner {
public:
    static constexpr const char* KCategoryName = "Boss-Event";

    BossEventCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

private:
    Task<> ChangeLeague(int league);
    Task<> RegisterPoints();
    Task<> ClearScore();
    /// On the service that the game runs itself, the signed-in account takes the operators' right it needs.
    void ClaimDeveloperRight();

    IBackendService& _backend = Inject();
    ICheatBackendService& _developer = Inject();
    IEmbeddedOperatorRights* _embedded = InjectOptional();
    const IBossEventConfig& _config = Inject();
    IBossEventFeaturePersistence& _persistence = Inject();
    IBossEventFeatureModel& _feature = Inject();
    ICheatBossEventFeatureModel& _bossEvent = Inject();
    ISceneManagementService& _scenes = Inject();
    ISocialModel& _social = Inject();
    IRandom& _random = Inject();
    TransientDisposer _transient{Disposer()};
    /// The league to set, taken from the kept one when the main screen opens.
    int _league = 1;
};

} // namespace brackwold
